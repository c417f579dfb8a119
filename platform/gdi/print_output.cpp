/*
 * print_output.cpp - the pages of the virtual printer: run-length encoding while a document
 * is spooled, and the files written at ENDDOC (one PNG per page, or one PDF, which
 * pdf_output.cpp draws from the pages' records).
 */
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <memory>
#include <new>

#include "gdi_printer.h"

namespace {

// Lets SurfacePtr free each decoded page on every way out of the loop in WritePngPages, the early
// return included.
struct SurfaceDeleter {
  void operator()(Surface* s) const { SurfaceDestroy(s); }
};
typedef std::unique_ptr<Surface, SurfaceDeleter> SurfacePtr;

// The length test comes first so that the pointer to the last four characters cannot fall before
// the start of a short name. Case is ignored, so "A.PDF" counts too.
bool EndsWithPdf(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".pdf") == 0;
}

// Stops at the first page that fails; files already written stay on disk.
bool WritePngPages(const std::string& output, const std::vector<GdiPage>& pages) {
  for (size_t i = 0; i < pages.size(); i++) {
    SurfacePtr surface(GdiPageDecode(&pages[i]));
    if (!surface || !SurfaceWritePng(surface.get(), GdiPagePath(output, (int)i + 1).c_str()))
      return false;
  }
  return true;
}

} // namespace

// Scans rows as one sequence, so a run may cross row ends: pixels A A B become {2, A}, {1, B}. On
// failure the runs are left empty.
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
    // Clamped so that runs adding up to more than the page cannot write past its pixels; if they
    // add up to less, the rest stays white.
    size_t n = std::min<size_t>(run.count, total - at);
    std::fill(s->pixels + at, s->pixels + at + n, run.pixel);
    at += n;
  }
  return s;
}

std::string GdiPagePath(const std::string& output, int n) {
  size_t slash = output.rfind('/');
  size_t dot = output.rfind('.');
  // A dot counts only inside the last path component and not as its first character after a slash:
  // "d/out.png" with 2 gives "d/out2.png", "d.x/out" gives "d.x/out2".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  size_t at = hasExtension ? dot : output.size();
  return output.substr(0, at) + std::to_string(n) + output.substr(at);
}

bool GdiWritePages(const std::string& output, const std::vector<GdiPage>& pages) {
  return EndsWithPdf(output) ? GdiWritePdf(output, pages) : WritePngPages(output, pages);
}
