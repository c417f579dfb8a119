/*
 * print_output.cpp - the pages of the virtual printer: run-length encoding while a document
 * is spooled, and the files written at ENDDOC (one PNG per page, or one PDF).
 *
 * A PDF holds each page as one 8-bit RGB image, Flate-compressed, on a page of the printer's
 * physical size (8 x 10.5 inches at 72 points an inch).
 */
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

#include "gdi_printer.h"

namespace {

const int kPointsPerInch = 72;

struct SurfaceDeleter {
  void operator()(Surface* s) const { SurfaceDestroy(s); }
};
typedef std::unique_ptr<Surface, SurfaceDeleter> SurfacePtr;

bool EndsWithPdf(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0;
}

bool WritePngPages(const std::string& output, const std::vector<GdiPage>& pages) {
  for (size_t i = 0; i < pages.size(); i++) {
    SurfacePtr surface(GdiPageDecode(&pages[i]));
    if (!surface || !SurfaceWritePng(surface.get(), GdiPagePath(output, (int)i + 1).c_str()))
      return false;
  }
  return true;
}

/* ---- PDF ---- */

struct PdfWriter {
  FILE* file;
  std::vector<long> offsets; /* byte offset of object k + 1 */
  bool ok;
};

void PdfBeginObject(PdfWriter* w, int number) {
  if ((int)w->offsets.size() < number) w->offsets.resize(number, 0);
  w->offsets[number - 1] = ftell(w->file);
  fprintf(w->file, "%d 0 obj\n", number);
}

/* Deflates the page's pixels as RGB bytes into the file; returns the compressed length. */
long PdfWriteImageData(PdfWriter* w, const Surface* s) {
  z_stream z;
  memset(&z, 0, sizeof z);
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return -1;
  std::vector<Bytef> row((size_t)s->width * 3), out(65536);
  long written = 0;
  for (int y = 0; y <= s->height && w->ok; y++) {
    if (y < s->height)
      for (int x = 0; x < s->width; x++) {
        uint32_t p = s->pixels[(size_t)y * s->width + x];
        row[x * 3] = (Bytef)(p >> 16);
        row[x * 3 + 1] = (Bytef)(p >> 8);
        row[x * 3 + 2] = (Bytef)p;
      }
    z.next_in = row.data();
    z.avail_in = y < s->height ? (uInt)row.size() : 0;
    int flush = y < s->height ? Z_NO_FLUSH : Z_FINISH;
    do {
      z.next_out = out.data();
      z.avail_out = (uInt)out.size();
      deflate(&z, flush);
      size_t n = out.size() - z.avail_out;
      if (fwrite(out.data(), 1, n, w->file) != n) w->ok = false;
      written += (long)n;
    } while (z.avail_out == 0 && w->ok);
  }
  deflateEnd(&z);
  return w->ok ? written : -1;
}

/* Objects: 1 catalog, 2 page tree, then per page k: 3 + 3k page, 4 + 3k contents, 5 + 3k
   image. The image's length is written as an indirect object after all pages. */
void PdfWritePage(PdfWriter* w, const Surface* s, int k, int lengthObject) {
  int page = 3 + 3 * k, contents = page + 1, image = page + 2;
  int wide = s->width * kPointsPerInch / GDI_PRINTER_DPI;
  int high = s->height * kPointsPerInch / GDI_PRINTER_DPI;
  PdfBeginObject(w, page);
  fprintf(w->file,
          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Resources << /XObject << /Im0 %d "
          "0 R >> >> /Contents %d 0 R >>\nendobj\n",
          wide, high, image, contents);
  char drawing[96];
  int length = snprintf(drawing, sizeof drawing, "q %d 0 0 %d 0 0 cm /Im0 Do Q\n", wide, high);
  PdfBeginObject(w, contents);
  fprintf(w->file, "<< /Length %d >>\nstream\n%sendstream\nendobj\n", length, drawing);
  PdfBeginObject(w, image);
  fprintf(w->file,
          "<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB "
          "/BitsPerComponent 8 /Filter /FlateDecode /Length %d 0 R >>\nstream\n",
          s->width, s->height, lengthObject);
  long data = PdfWriteImageData(w, s);
  fprintf(w->file, "\nendstream\nendobj\n");
  PdfBeginObject(w, lengthObject);
  fprintf(w->file, "%ld\nendobj\n", data);
  if (data < 0) w->ok = false;
}

void PdfWriteTrailer(PdfWriter* w) {
  long xref = ftell(w->file);
  fprintf(w->file, "xref\n0 %d\n0000000000 65535 f \n", (int)w->offsets.size() + 1);
  for (long offset : w->offsets) fprintf(w->file, "%010ld 00000 n \n", offset);
  fprintf(w->file, "trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%ld\n%%%%EOF\n",
          (int)w->offsets.size() + 1, xref);
}

bool WritePdf(const std::string& output, const std::vector<GdiPage>& pages) {
  PdfWriter w = {fopen(output.c_str(), "wb"), {}, true};
  if (!w.file) return false;
  int count = (int)pages.size();
  fprintf(w.file, "%%PDF-1.4\n");
  PdfBeginObject(&w, 1);
  fprintf(w.file, "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  PdfBeginObject(&w, 2);
  fprintf(w.file, "<< /Type /Pages /Count %d /Kids [", count);
  for (int k = 0; k < count; k++) fprintf(w.file, " %d 0 R", 3 + 3 * k);
  fprintf(w.file, " ] >>\nendobj\n");
  for (int k = 0; k < count && w.ok; k++) {
    SurfacePtr surface(GdiPageDecode(&pages[k]));
    if (!surface)
      w.ok = false;
    else
      PdfWritePage(&w, surface.get(), k, 3 + 3 * count + k);
  }
  if (w.ok) PdfWriteTrailer(&w);
  bool closed = fclose(w.file) == 0;
  return w.ok && closed;
}

} // namespace

bool GdiPageEncode(const Surface* surface, GdiPage* page) {
  page->width = surface->width;
  page->height = surface->height;
  page->runs.clear();
  size_t total = (size_t)surface->width * surface->height;
  try {
    for (size_t i = 0; i < total;) {
      uint32_t pixel = surface->pixels[i];
      size_t j = i + 1;
      while (j < total && surface->pixels[j] == pixel) j++;
      page->runs.push_back({(uint32_t)(j - i), pixel});
      i = j;
    }
  } catch (const std::bad_alloc&) {
    page->runs.clear();
    return false;
  }
  return true;
}

Surface* GdiPageDecode(const GdiPage* page) {
  Surface* s = SurfaceCreate(page->width, page->height, 0x00FFFFFF);
  if (!s) return nullptr;
  size_t at = 0, total = (size_t)page->width * page->height;
  for (const GdiPageRun& run : page->runs) {
    size_t n = std::min<size_t>(run.count, total - at);
    std::fill(s->pixels + at, s->pixels + at + n, run.pixel);
    at += n;
  }
  return s;
}

std::string GdiPagePath(const std::string& output, int n) {
  size_t slash = output.rfind('/');
  size_t dot = output.rfind('.');
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  size_t at = hasExtension ? dot : output.size();
  return output.substr(0, at) + std::to_string(n) + output.substr(at);
}

bool GdiWritePages(const std::string& output, const std::vector<GdiPage>& pages) {
  return EndsWithPdf(output) ? WritePdf(output, pages) : WritePngPages(output, pages);
}
