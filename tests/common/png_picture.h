/*
 * png_picture.h - reading a PNG a program under test wrote (a window picture, a printed
 * page) into RGB rows, through libpng's simplified reading interface.
 *
 * Header-only; a test program that includes it links PNG::PNG.
 */
#ifndef POLYEDIT_TESTS_COMMON_PNG_PICTURE_H
#define POLYEDIT_TESTS_COMMON_PNG_PICTURE_H

#include <stdint.h>
#include <string.h>

#include <png.h>

#include <string>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb; /* width * height * 3 */

  /* The pixel at (x, y) as 0xRRGGBB. */
  uint32_t At(int x, int y) const {
    const uint8_t* p = &rgb[((size_t)y * width + x) * 3];
    return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
  }
  bool RowEquals(const Picture& other, int y) const {
    return memcmp(&rgb[(size_t)y * width * 3], &other.rgb[(size_t)y * width * 3],
                  (size_t)width * 3) == 0;
  }
};

/* Reads the PNG at path; false when it cannot be read. */
inline bool ReadPng(const std::string& path, Picture* picture) {
  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture->width = (int)image.width;
  picture->height = (int)image.height;
  picture->rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, NULL, picture->rgb.data(), 0, NULL) != 0;
}

#endif /* POLYEDIT_TESTS_COMMON_PNG_PICTURE_H */
