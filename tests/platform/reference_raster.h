// The raster as it was drawn pixel by pixel, kept as the reference that the whole-rectangle
// raster must match exactly: every pixel is tested against the clip rectangle and the paint
// region on its own, and every write goes through a routine of the ROP2 table.
#ifndef TESTS_PLATFORM_REFERENCE_RASTER_H
#define TESTS_PLATFORM_REFERENCE_RASTER_H

// While `on`, every drawing primitive of the platform draws through the reference.
void UseReferenceRaster(bool on);

#endif // TESTS_PLATFORM_REFERENCE_RASTER_H
