/*
 * resbuild.cpp - builders of the 16-bit resource layouts (win16res.h): version block,
 * dialog template, cursor group and cursor.
 *
 * Each builder assembles the bytes in a growing buffer, then hands them out snprintf-style
 * (the size always, the bytes only when they fit). Nothing here keeps state.
 */
#include <string.h>

#include <vector>

#include "win16res.h"
#include "windows.h"

namespace {

// Turns filled-in descriptions into resource bytes for four layouts. The version block and the
// dialog are appended field by field, low byte first, while the cursor builders fill header
// structs and copy them whole. Bad arguments or a result over the 16-bit limit give 0, and the
// half-built buffer is simply dropped. Version nodes nest: BeginNode leaves the length at zero and
// EndNode patches it, so a node is closed only after its last child has been appended.
const DWORD kMaxResourceBytes = 0xFFFF; /* sizes are 16-bit fields */
const BYTE kNumberMarker = 0xFF;        /* a string field holding a WORD number instead */

// Positions in the buffer are kept as offsets, not pointers, because an append may reallocate the
// vector.
struct ResourceBytes {
  std::vector<BYTE> bytes;

  DWORD Size() const { return (DWORD)bytes.size(); }
  void Byte(BYTE b) { bytes.push_back(b); }
  void Word(WORD w) {
    Byte((BYTE)(w & 0xFF));
    Byte((BYTE)(w >> 8));
  }
  void Dword(DWORD d) {
    Word((WORD)(d & 0xFFFF));
    Word((WORD)(d >> 16));
  }
  void Raw(const void* data, size_t n) {
    const BYTE* p = (const BYTE*)data;
    bytes.insert(bytes.end(), p, p + n);
  }
  void String(LPCSTR s) { Raw(s != nullptr ? s : "", strlen(s != nullptr ? s : "") + 1); }
  /* A string field that may hold MAKEINTRESOURCE (n) instead. */
  void NameOrNumber(LPCSTR s) {
    // Null is tested first because it would also pass as number 0; it becomes an empty string, one
    // zero byte. Number 5 is written as FF 05 00.
    if (s != nullptr && IS_INTRESOURCE(s)) {
      Byte(kNumberMarker);
      Word(LOWORD((DWORD)s));
    } else {
      String(s);
    }
  }
  void Pad4() {
    while (bytes.size() % 4 != 0)
      Byte(0);
  }
  // Overwrites two bytes that must already have been appended; the buffer does not grow here.
  void PatchWord(DWORD at, WORD w) {
    bytes[at] = (BYTE)(w & 0xFF);
    bytes[at + 1] = (BYTE)(w >> 8);
  }
};

/* Hands the bytes out: their size, copied to out when they fit; 0 when too big. */
DWORD Deliver(const ResourceBytes& r, void* out, DWORD outSize) {
  if (r.Size() > kMaxResourceBytes)
    return 0;
  // A short buffer gets nothing, not a cut copy, yet the size is still returned, so the caller
  // must compare it with outSize.
  if (out != nullptr && outSize >= r.Size())
    memcpy(out, r.bytes.data(), r.bytes.size());
  return r.Size();
}

/* ---- version block ---- */

/* Starts a node on a 4-byte boundary: cbBlock (patched by EndNode), cbValue, key, padding.
   Returns where the node starts. */
DWORD BeginNode(ResourceBytes& r, LPCSTR key, WORD valueSize) {
  // Padding comes before start is taken, so it counts in the parent's length but not in this
  // node's or the previous sibling's.
  r.Pad4();
  DWORD start = r.Size();
  r.Word(0);
  r.Word(valueSize);
  r.String(key);
  r.Pad4();
  return start;
}

void EndNode(ResourceBytes& r, DWORD start) {
  // The length runs from the node's own header to the last byte appended, children included. For
  // "Translation" that is 4 header bytes, 12 of key and 4 of value: 20.
  r.PatchWord(start, (WORD)(r.Size() - start));
}

void FixedInfo(ResourceBytes& r, const WIN16VERSIONDESC& d) {
  // Thirteen DWORDs make 52 bytes, the value length the root node announces; the two closing zeros
  // are the file date.
  const DWORD fields[13] = {VS_FFI_SIGNATURE, VS_FFI_STRUCVERSION, d.fileVersionMS, d.fileVersionLS,
                            d.productVersionMS, d.productVersionLS, d.fileFlagsMask, d.fileFlags,
                            d.fileOS, d.fileType, d.fileSubtype, 0, 0};
  for (DWORD f : fields)
    r.Dword(f);
}

bool StringTable(ResourceBytes& r, const WIN16VERSIONDESC& d) {
  DWORD info = BeginNode(r, "StringFileInfo", 0);
  DWORD table = BeginNode(r, d.stringTable, 0);
  for (int i = 0; i < d.stringCount; i++) {
    const WIN16VERSTRING& s = d.strings[i];
    if (s.name == nullptr || s.value == nullptr)
      return false;
    size_t valueSize = strlen(s.value) + 1;
    // The length must fit the WORD given to BeginNode: 65,537 would otherwise be stored as 1.
    if (valueSize > kMaxResourceBytes)
      return false;
    DWORD node = BeginNode(r, s.name, (WORD)valueSize);
    r.String(s.value);
    EndNode(r, node);
  }
  EndNode(r, table);
  EndNode(r, info);
  return true;
}

void Translation(ResourceBytes& r, const WIN16VERSIONDESC& d) {
  DWORD info = BeginNode(r, "VarFileInfo", 0);
  DWORD node = BeginNode(r, "Translation", 4);
  r.Word(d.language);
  r.Word(d.codePage);
  EndNode(r, node);
  EndNode(r, info);
}

/* ---- cursor ---- */

/* Sets the bit of pixel x in a 32-pixel mask row. */
void SetMaskBit(BYTE* row, int x) {
  // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
  row[x / 8] |= (BYTE)(0x80 >> (x % 8));
}

/* Fills the XOR and AND masks (bottom row first) from the picture; false on a bad row. */
bool CursorMasks(const char* const rows[WIN16_CURSOR_PIXELS], BYTE* xorMask, BYTE* andMask) {
  // Both masks must arrive zeroed, since bits are only ever set. A '.' sets the XOR bit (white), a
  // space the AND bit (transparent), and '#' leaves both clear (black).
  const int rowBytes = WIN16_CURSOR_PIXELS / 8;
  for (int y = 0; y < WIN16_CURSOR_PIXELS; y++) {
    const char* row = rows[y];
    if (row == nullptr || strlen(row) != WIN16_CURSOR_PIXELS)
      return false;
    // Picture row 0 is the top, so with 32 rows it is stored as row 31, at byte 124 of the mask.
    int stored = WIN16_CURSOR_PIXELS - 1 - y;
    for (int x = 0; x < WIN16_CURSOR_PIXELS; x++) {
      if (row[x] == '.')
        SetMaskBit(xorMask + stored * rowBytes, x);
      else if (row[x] == ' ')
        SetMaskBit(andMask + stored * rowBytes, x);
      else if (row[x] != '#')
        return false;
    }
  }
  return true;
}

} // namespace

DWORD Win16BuildVersionInfo(const WIN16VERSIONDESC* desc, void* out, DWORD outSize) {
  if (desc == nullptr || desc->stringTable == nullptr || desc->stringCount < 0 ||
      (desc->stringCount > 0 && desc->strings == nullptr))
    return 0;
  ResourceBytes r;
  DWORD root = BeginNode(r, "VS_VERSION_INFO", (WORD)sizeof(VS_FIXEDFILEINFO));
  FixedInfo(r, *desc);
  if (!StringTable(r, *desc) || r.Size() > kMaxResourceBytes)
    return 0;
  Translation(r, *desc);
  // Checked again after Translation has added its bytes, so that the root's length fits its WORD.
  if (r.Size() > kMaxResourceBytes)
    return 0;
  EndNode(r, root);
  return Deliver(r, out, outSize);
}

DWORD Win16BuildDialog(const WIN16DLGDESC* desc, void* out, DWORD outSize) {
  if (desc == nullptr || desc->itemCount < 0 || desc->itemCount > 255 ||
      (desc->itemCount > 0 && desc->items == nullptr))
    return 0;
  ResourceBytes r;
  r.Dword(desc->style);
  r.Byte((BYTE)desc->itemCount);
  for (int16_t v : {desc->x, desc->y, desc->cx, desc->cy})
    r.Word((WORD)v);
  r.NameOrNumber(desc->menu);
  r.NameOrNumber(desc->className);
  r.String(desc->caption);
  // The font fields exist only under this style bit; a reader relies on it to find where the items
  // begin.
  if (desc->style & DS_SETFONT) {
    r.Word(desc->pointSize);
    r.String(desc->faceName);
  }
  for (int i = 0; i < desc->itemCount; i++) {
    const WIN16DLGITEM& item = desc->items[i];
    for (int16_t v : {item.x, item.y, item.cx, item.cy})
      r.Word((WORD)v);
    r.Word(item.id);
    r.Dword(item.style);
    if (item.className == nullptr)
      return 0;
    if (IS_INTRESOURCE(item.className)) {
      WORD number = LOWORD((DWORD)item.className);
      // A numbered class takes one byte without the 0xFF marker, unlike the menu and text fields,
      // so only this range is accepted.
      if (number < 0x80 || number > 0x85)
        return 0;
      r.Byte((BYTE)number);
    } else {
      r.String(item.className);
    }
    r.NameOrNumber(item.text);
    r.Byte(0); /* no extra bytes */
  }
  return Deliver(r, out, outSize);
}

DWORD Win16BuildCursor(const char* const rows[WIN16_CURSOR_PIXELS], int xHotspot, int yHotspot,
                       void* out, DWORD outSize) {
  const DWORD maskBytes = WIN16_CURSOR_PIXELS * WIN16_CURSOR_PIXELS / 8;
  if (rows == nullptr || xHotspot < 0 || xHotspot >= WIN16_CURSOR_PIXELS || yHotspot < 0 ||
      yHotspot >= WIN16_CURSOR_PIXELS)
    return 0;
  BYTE xorMask[maskBytes] = {};
  BYTE andMask[maskBytes] = {};
  if (!CursorMasks(rows, xorMask, andMask))
    return 0;
  WIN16CURSORHEADER header = {};
  header.xHotspot = (WORD)xHotspot;
  header.yHotspot = (WORD)yHotspot;
  header.bitmap.biSize = sizeof(WIN16BITMAPINFOHEADER);
  header.bitmap.biWidth = WIN16_CURSOR_PIXELS;
  // The height covers both masks, stacked as one bitmap.
  header.bitmap.biHeight = 2 * WIN16_CURSOR_PIXELS;
  header.bitmap.biPlanes = 1;
  header.bitmap.biBitCount = 1;
  header.bitmap.biSizeImage = 2 * maskBytes;
  // Colour 0 stays black from the zeroed header, which makes a set XOR bit white.
  header.colors[1].rgbBlue = header.colors[1].rgbGreen = header.colors[1].rgbRed = 0xFF;
  ResourceBytes r;
  r.Raw(&header, sizeof header);
  r.Raw(xorMask, maskBytes);
  r.Raw(andMask, maskBytes);
  return Deliver(r, out, outSize);
}

DWORD Win16BuildCursorGroup(WORD cursorId, void* out, DWORD outSize) {
  WIN16CURSORDIR dir = {0, 2, 1};
  // The doubled height matches biHeight in the cursor itself, and cursorId ties this entry to that
  // cursor's resource.
  WIN16CURSORDIRENTRY entry = {WIN16_CURSOR_PIXELS, 2 * WIN16_CURSOR_PIXELS, 1, 1,
                               (DWORD)WIN16_CURSOR_BYTES, cursorId};
  ResourceBytes r;
  r.Raw(&dir, sizeof dir);
  r.Raw(&entry, sizeof entry);
  return Deliver(r, out, outSize);
}
