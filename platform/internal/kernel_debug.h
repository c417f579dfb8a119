/*
 * kernel_debug.h - misuse warnings on the debug output.
 *
 * A caller's misuse of an entry point (a bad handle, an unbalanced unlock) is never fatal:
 * the entry point returns the API's failure value and writes one warning line through
 * OutputDebugString, so a test can read it back with HostDebugOutput.
 */
#ifndef WIN16_KERNEL_DEBUG_H
#define WIN16_KERNEL_DEBUG_H

/* Writes "win16: warning: <api>: <printf-formatted message>\n" to the debug output.
   The line is cut at 512 bytes. */
void Win16Warn(const char* api, const char* format, ...) __attribute__((format(printf, 2, 3)));

#endif /* WIN16_KERNEL_DEBUG_H */
