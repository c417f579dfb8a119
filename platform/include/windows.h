/*
 * windows.h - the Windows 3.1 API subset provided by the win16 platform layer.
 *
 * Names, constants, message numbers, record layouts and parameter orders follow the
 * Windows 3.1 SDK in its non-strict form: every handle is a 16-bit unsigned integer,
 * UINT/WPARAM/WORD are 16-bit, BOOL is 16-bit, POINT/RECT/SIZE/TEXTMETRIC have 16-bit
 * fields. LONG, LPARAM, LRESULT, DWORD and pointers are 32 bits (the build is i386).
 *
 * Handle spaces (so that a handle of the wrong kind is caught, not misread):
 *   global memory blocks  even values 0x0002..0xFFFE
 *   windows               odd values  0x8001..0xBFFF
 *   GDI objects and DCs   odd values  0x0011..0x7FFF
 *   modules, instances, tasks, cursors, menus: odd values 0xC001..0xFFFF
 *
 * The file has three sections, KERNEL, USER and GDI.
 */
#ifndef WIN16_WINDOWS_H
#define WIN16_WINDOWS_H

#include <stdarg.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ==== Basic types ======================================================================= */

#define FAR
#define NEAR
#define PASCAL
#define CDECL
#define CALLBACK
#define WINAPI
#define EXPORT
#define CONST const
#define VOID void

#ifndef NULL
/* A plain 0 converts both to pointers and to the 16-bit integer handles. Defined as a void
   pointer, NULL could not be passed for an HWND or HINSTANCE without a cast. */
#define NULL 0
#endif
#define FALSE 0
#define TRUE 1

/* Storing a wider value keeps its low 16 bits, so a flag test can lose its result: style &
   WS_TABSTOP is 0x00010000, which becomes 0 in a BOOL. Compare with != 0 before storing. */
typedef int16_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
/* Pointers and lParam values are cast through this type, and the record layouts count on 4 bytes.
   A target with a 64-bit long would break both. */
typedef unsigned long DWORD; /* 32 bits on i386 */
typedef long LONG;           /* 32 bits on i386 */
/* In arithmetic a UINT is promoted to a 32-bit signed int, and the result wraps when stored back:
   65535 + 1 is 65536 in the expression but 0 in a UINT. */
typedef uint16_t UINT;
typedef char CHAR;

typedef char FAR* LPSTR;
typedef const char FAR* LPCSTR;
typedef void FAR* LPVOID;
typedef const void FAR* LPCVOID;
typedef BYTE FAR* LPBYTE;
typedef WORD FAR* LPWORD;
typedef DWORD FAR* LPDWORD;
typedef LONG FAR* LPLONG;
/* The arrays and variables passed through this type must be declared int16_t. The int parameters
   in the prototypes below are 32 bits wide, so the two are not interchangeable. */
typedef int16_t FAR* LPINT; /* int is 16-bit on the original */

/* Wide enough for a handle or a small number but not for a pointer; pointers travel in the 32-bit
   LPARAM. */
typedef UINT WPARAM;
typedef LONG LPARAM;
typedef LONG LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;

/* The handle typedefs that follow are all this one type, so the compiler accepts an HDC where an
   HWND is wanted, and C++ cannot overload on them. The separate number ranges listed at the top
   are what tells the kinds apart at run time. */
typedef WORD HANDLE;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HTASK;
typedef HANDLE HGDIOBJ;
typedef HANDLE HFONT;
typedef HANDLE HPEN;
typedef HANDLE HBRUSH;
typedef HANDLE HBITMAP;
typedef HANDLE HRGN;
typedef HANDLE HPALETTE;
typedef HANDLE HCURSOR;
typedef HANDLE HICON;
typedef HANDLE HMENU;
typedef HANDLE HRSRC;
/* Unsigned, so a stored -1 reads back as 65535 and does not compare equal to the int -1. */
typedef HANDLE HFILE;
typedef HANDLE HMETAFILE;

/* In C++ the empty list means no parameters, so the pointer has to be cast to the routine's real
   type before it is called with arguments. */
typedef int(FAR PASCAL* FARPROC)();
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
/* The result is 16 bits wide, too narrow for a full LRESULT. A dialog procedure stores a message's
   real result with SetWindowLong at DWL_MSGRESULT and returns TRUE. */
typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
typedef BOOL(CALLBACK* ABORTPROC)(HDC, int);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT, DWORD);

#define LOBYTE(w) ((BYTE)((WORD)(w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
/* The result is unsigned, so a signed coordinate needs a cast to int16_t: an x of -1 packed in an
   lParam comes out here as 65535. */
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
/* The shift binds tighter than the |, so it applies to hi alone: MAKEWORD(0x34, 0x12) is 0x1234.
   The BYTE casts drop any higher bits of the arguments. */
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | ((WORD)((BYTE)(hi))) << 8))
/* The WORD casts stop a negative low half from spilling its sign bits into the high half:
   MAKELONG(-5, 10) is 0x000AFFFB. The DWORD cast makes the shift unsigned, since a WORD would be
   promoted to int and overflow for a high half of 0x8000 or more. */
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | ((DWORD)((WORD)(hi))) << 16))
#define MAKELPARAM(lo, hi) ((LPARAM)MAKELONG(lo, hi))
#define MAKELRESULT(lo, hi) ((LRESULT)MAKELONG(lo, hi))
/* The number is cut to 16 bits and becomes the pointer's value, so the result must never be
   dereferenced; check with IS_INTRESOURCE before reading a name as a string. MAKEINTRESOURCE(0)
   equals a null pointer, so number 0 cannot be told from no name. */
#define MAKEINTRESOURCE(i) ((LPCSTR)((DWORD)((WORD)(i))))
#define MAKEINTATOM(i) ((LPCSTR)((DWORD)((WORD)(i))))
/* A resource or atom name given as a number has a zero high word. */
#define IS_INTRESOURCE(p) ((((DWORD)(p)) >> 16) == 0)

#ifndef NOMINMAX
/* The argument that is chosen is evaluated twice, so max(i++, n) can advance i by two. Mixing
   signed and unsigned long compares unsigned: max(-1, 1UL) yields 0xFFFFFFFF. Define NOMINMAX
   before the include where C++ code uses std::max or std::min, because the macros would rewrite
   those calls. */
#define max(a, b) (((a) > (b)) ? (a) : (b))
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif

/* MAKEPOINT overlays this record on an lParam, so x has to stay first and both fields have to stay
   16 bits: on little-endian i386, x then falls on the low word and y on the high word. */
typedef struct tagPOINT {
  int16_t x;
  int16_t y;
} POINT, FAR* LPPOINT;

/* Right and bottom lie just outside the rectangle, so the width is right - left. That difference
   is computed as a 32-bit int and can exceed the field type: from -32768 to 32767 it is 65535. */
typedef struct tagRECT {
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
} RECT, FAR* LPRECT;
typedef const RECT FAR* LPCRECT;

typedef struct tagSIZE {
  int16_t cx;
  int16_t cy;
} SIZE, FAR* LPSIZE;

/* POINT packed in an lParam: x in the low word, y in the high word (both signed). */
#define MAKEPOINT(l) (*((POINT FAR*)&(l)))

/* ==== KERNEL ============================================================================ */

/* KERNEL's handles in the 0xC001..0xFFFF space: instances (= modules) 0xE001..0xEFFD, the
   program's own instance always 0xE001, the task 0xEFFF, found resources (HRSRC)
   0xF001..0xFFFF. 0xC001..0xDFFF is left to USER (cursors, menus). */

/* Global memory */
#define GMEM_FIXED 0x0000
/* Fixed memory is the absence of this bit, as GMEM_FIXED is 0. Test for movable memory, not for
   fixed. */
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
/* Shares its value with GMEM_DISCARDED. 0x4000 means notify among the flags of a request and
   discarded in a GlobalFlags result. */
#define GMEM_NOTIFY 0x4000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
/* GlobalFlags result */
#define GMEM_DISCARDED 0x4000
/* Mask for the low byte of a GlobalFlags result, which holds the lock count; the bits above it are
   flags. */
#define GMEM_LOCKCOUNT 0x00FF

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD bytes);
/* The size comes before the flags here, the reverse of GlobalAlloc. Both are integers, so swapped
   arguments still compile. Keep the old handle until the result is known to be nonzero, since a
   failed call leaves the old block in place. */
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags);
void FAR* WINAPI GlobalLock(HGLOBAL mem);
/* Pairs with one GlobalLock. A zero result is the normal outcome when the lock count reaches zero,
   not a sign of failure. */
BOOL WINAPI GlobalUnlock(HGLOBAL mem);
DWORD WINAPI GlobalSize(HGLOBAL mem);
/* The success value is 0; on failure the handle itself comes back. */
HGLOBAL WINAPI GlobalFree(HGLOBAL mem);
UINT WINAPI GlobalFlags(HGLOBAL mem);
DWORD WINAPI GlobalHandle(UINT selector);
void WINAPI UnlockSegment(UINT segment);
void WINAPI LockSegment(UINT segment);

/* Strings */
int WINAPI lstrlen(LPCSTR s);
LPSTR WINAPI lstrcpy(LPSTR dest, LPCSTR src);
LPSTR WINAPI lstrcat(LPSTR dest, LPCSTR src);
int WINAPI lstrcmp(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpi(LPCSTR a, LPCSTR b);
/* The count n includes the terminating NUL, so at most n - 1 characters are copied: with n = 4,
   "ABCDE" arrives as "ABC". */
LPSTR WINAPI lstrcpyn(LPSTR dest, LPCSTR src, int n);

/* Tasks, time, debugging */
DWORD WINAPI GetTickCount(void);
/* A 32-bit count of milliseconds that wraps after about 49.7 days. Subtract two readings as DWORDs
   instead of comparing them: 5 - 0xFFFFFFFB gives 10, the true distance across the wrap. */
DWORD WINAPI GetCurrentTime(void);
HTASK WINAPI GetCurrentTask(void);
void WINAPI OutputDebugString(LPCSTR s);
void WINAPI DebugBreak(void);
void WINAPI FatalExit(int code);

/* Modules and libraries */
HINSTANCE WINAPI LoadLibrary(LPCSTR name);
void WINAPI FreeLibrary(HINSTANCE lib);
/* The name may be a string or an ordinal made with MAKEINTRESOURCE; an ordinal is first turned
   into a name through the module's Win16ModuleExports table. */
FARPROC WINAPI GetProcAddress(HINSTANCE lib, LPCSTR name);
HMODULE WINAPI GetModuleHandle(LPCSTR name);
int WINAPI GetModuleFileName(HINSTANCE inst, LPSTR buf, int size);
int WINAPI GetModuleUsage(HINSTANCE inst);
FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE inst);
void WINAPI FreeProcInstance(FARPROC proc);

/* Resources */
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
/* A cursor takes two resources: its name is looked up under this type, and the directory found
   there gives the number of the RT_CURSOR resource with the picture. */
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)

/* The name comes before the type, while a WIN16RESOURCE entry lists the type first. Both are
   LPCSTR, so swapped arguments compile and simply find nothing. The result goes to LoadResource,
   whose handle goes to LockResource for the data pointer. */
HRSRC WINAPI FindResource(HINSTANCE inst, LPCSTR name, LPCSTR type);
HGLOBAL WINAPI LoadResource(HINSTANCE inst, HRSRC res);
void FAR* WINAPI LockResource(HGLOBAL res);
/* Unlocking goes straight to GlobalUnlock, so the handles LoadResource returns have to be ones
   that routine accepts. */
#define UnlockResource(res) GlobalUnlock(res)
BOOL WINAPI FreeResource(HGLOBAL res);
/* Takes the HRSRC from FindResource, not the HGLOBAL from LoadResource. Both are WORDs, so the
   compiler does not catch a mix-up. */
DWORD WINAPI SizeofResource(HINSTANCE inst, HRSRC res);

/* Version information (VER.DLL) */
typedef struct tagVS_FIXEDFILEINFO {
  DWORD dwSignature; /* 0xFEEF04BD */
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  /* Tells which bits of dwFileFlags are meaningful; a flag whose mask bit is clear says nothing. */
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
} VS_FIXEDFILEINFO;
#define VS_FFI_SIGNATURE 0xFEEF04BDL
#define VS_FFI_STRUCVERSION 0x00010000L
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS_DOS_WINDOWS16 0x00010001L
#define VFT_DLL 0x00000002L
#define VFT2_UNKNOWN 0x00000000L

DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle);
BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD len, void FAR* data);
/* The pointer stored in buffer points into block, so block must stay allocated and locked while
   the value is used. The path "\\" in C source selects the fixed info;
   "\\StringFileInfo\\040904E4\\ProductName" selects one string. */
BOOL WINAPI VerQueryValue(const void FAR* block, LPCSTR subBlock, void FAR* FAR* buffer, UINT FAR* len);

/* Formatted output (USER in the original, kept with the strings). At most 1,024 bytes are
   written, the terminating NUL included. */
int FAR CDECL wsprintf(LPSTR out, LPCSTR format, ...);
/* The function is not told how large out is, so the caller must provide room for the longest
   possible result. The caller also owns args: va_start before the call and va_end after it. */
int WINAPI wvsprintf(LPSTR out, LPCSTR format, va_list args);

/* ==== USER ============================================================================== */

/* Window messages */
#define WM_NULL 0x0000
/* lParam points to a CREATESTRUCT, and a result of -1 makes the creation fail. WM_NCCREATE reaches
   the window before this message. */
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
/* The request stays pending until the update region is validated, which BeginPaint does. A handler
   that neither calls it nor passes the message to DefWindowProc keeps receiving WM_PAINT. */
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
/* Ends a message loop: GetMessage returns 0 for it. It is requested with PostQuitMessage and is
   not delivered to a window procedure. */
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_GETDLGCODE 0x0087
/* The KEYFIRST and KEYLAST values are bounds for the filter arguments of GetMessage and
   PeekMessage, not separate messages. This one equals WM_KEYDOWN. */
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
/* In the 16-bit packing wParam is the control's id, and lParam holds the control's window in the
   low word and the notification code, such as BN_CLICKED, in the high word. Code written for the
   32-bit packing reads the wrong fields. */
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
/* The scroll code is in wParam, the thumb position in the low word of lParam and the scroll bar
   control's window in the high word. */
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
/* Button messages come in runs of three, down, up and double click: left 0x0201 to 0x0203, right
   0x0204 to 0x0206, middle 0x0207 to 0x0209. */
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_PARENTNOTIFY 0x0210
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
/* Numbers from here up have a meaning private to the window class. 0x0400 is DM_GETDEFID for a
   dialog, and the button messages BM_GETSTATE to BM_SETSTYLE are 0x0402 to 0x0404, so such a
   message must go to a window of the right kind. */
#define WM_USER 0x0400

/* WM_SIZE wParam */
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZENORMAL SIZE_RESTORED
#define SIZEICONIC SIZE_MINIMIZED

/* WM_SETCURSOR / WM_NCHITTEST hit-test codes */
#define HTERROR (-2)
/* The negative codes need care when read from a word: LOWORD of a WM_SETCURSOR lParam gives 65535
   for this code, so cast it to int16_t before comparing. */
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTBORDER 18

/* WM_ACTIVATE wParam, WM_MOUSEACTIVATE results */
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3

/* WM_GETDLGCODE results */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
/* The same bit as DLGC_WANTALLKEYS; the two names cannot be told apart in a result. */
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* Mouse key-state flags (wParam of mouse messages) */
#define MK_LBUTTON 0x0001
/* These bits are not the virtual key codes: the middle button is MK_MBUTTON 0x0010 here but
   VK_MBUTTON 0x04 below. */
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* Virtual keys */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
/* Virtual keys are not characters, although the numbers overlap: 0x25 is the left arrow in
   WM_KEYDOWN but '%' in WM_CHAR, and 0x2E is VK_DELETE or '.'. */
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_NUMLOCK 0x90

/* Class styles */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_KEYCVTWINDOW 0x0004
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOKEYCVT 0x0100
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000

/* Window styles */
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
/* Covers both WS_BORDER and WS_DLGFRAME, so a plain nonzero test also succeeds for a window that
   has just a border. Test (style & WS_CAPTION) == WS_CAPTION. */
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
/* This bit is also WS_GROUP, and WS_MAXIMIZEBOX is also WS_TABSTOP. The box meanings apply to
   windows with a caption, the others to controls in a dialog. */
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
/* The cast makes this -32768, which keeps its value when widened to the int parameters of
   CreateWindow. A bare 0x8000 would be 32768 and would not match it. */
#define CW_USEDEFAULT ((int16_t)0x8000)

/* Extended window styles */
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TRANSPARENT 0x00000020L

/* Window words and longs */
#define GWL_WNDPROC (-4)
/* Negative offsets name built-in fields; offsets from 0 up address the window's cbWndExtra bytes.
   GWW_ values belong with GetWindowWord, GWL_ with GetWindowLong and GCW_ with GetClassWord: -12
   is the id in one family and the class cursor in another. */
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCW_STYLE (-26)
#define GCL_MENUNAME (-8)
#define GCL_WNDPROC (-24)
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
/* A window class of its own for a dialog needs at least this many cbWndExtra bytes, because the
   DWL_ fields lie at the start of them. The class's own data begins at offset 30. */
#define DLGWINDOWEXTRA 30

/* ShowWindow */
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

/* SetWindowPos */
#define SWP_NOSIZE 0x0001
/* The SWP_NO flags switch arguments off: with this one x and y are ignored, with SWP_NOSIZE cx and
   cy are. */
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define HWND_TOP ((HWND)0)
/* The special values 0, 1 and 0xFFFF lie outside the window handle range 0x8001..0xBFFF, so none
   of them can be mistaken for a real window. */
#define HWND_BOTTOM ((HWND)1)
#define HWND_BROADCAST ((HWND)0xFFFF)

/* Scroll bars */
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
/* A second SB_ family starts here. The names above choose a bar and these are scroll codes, so the
   numbers repeat: SB_VERT and SB_LINEDOWN are both 1. */
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

/* PeekMessage */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* Cursors and icons */
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
/* The icon numbers repeat the cursor numbers; 32512 is also IDC_ARROW. Whether LoadIcon or
   LoadCursor is called decides which is meant. */
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

/* System colours */
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

/* System metrics */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37

/* MessageBox */
#define MB_OK 0x0000
/* The button sets are numbers in the low four bits, not flags: MB_RETRYCANCEL (5) contains the bit
   of MB_YESNO (4). Compare type & 0x0F, and likewise type & 0xF0 for the icon, since
   MB_ICONEXCLAMATION is 0x30. */
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* Clipboard formats */
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_PRIVATEFIRST 0x0200
#define CF_GDIOBJFIRST 0x0300

/* Menus (only the system-menu calls the print dialog needs) */
#define MF_BYCOMMAND 0x0000
/* With this bit the item argument is a zero-based position; without it, an id. MF_BYCOMMAND and
   MF_ENABLED are 0, so neither can be tested with &. */
#define MF_BYPOSITION 0x0400
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_SEPARATOR 0x0800
/* Mask the wParam of WM_SYSCOMMAND with 0xFFF0 before comparing it with these codes, because the
   low four bits are used internally. */
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

/* Dialog styles and controls */
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
/* Decides how a template is read: with the bit set, a point size and a face name precede the
   items. Setting it without them would make a reader take item bytes for the font. */
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_NOPREFIX 0x00000080L
/* The BS_ button kinds are numbers, not flags: BS_AUTOCHECKBOX (3) has the bits of both
   BS_DEFPUSHBUTTON and BS_CHECKBOX. Compare the low four bits as a whole. */
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_GROUPBOX 0x00000007L
#define BN_CLICKED 0
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
/* Found in the high word of a DM_GETDEFID result when the low word really holds a default button's
   id. */
#define DC_HASDEFID 0x534B

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  /* On i386 two unused bytes follow this field so that lParam starts on a 4-byte boundary. Copy
     and compare messages by field or as this type, not as a packed byte sequence. */
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, FAR* LPMSG;

typedef struct tagWNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int16_t cbClsExtra;
  int16_t cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  /* Either a brush handle or, by the Windows convention, a COLOR_ index plus 1. The added 1 keeps
     COLOR_SCROLLBAR (0) distinct from no brush. */
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS, FAR* LPWNDCLASS;

/* The fields run in exactly the reverse order of the CreateWindowEx parameters, so cy comes before
   cx and y before x. Fill and read them by name. */
typedef struct tagCREATESTRUCT {
  void FAR* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int16_t cy;
  int16_t cx;
  int16_t y;
  int16_t x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, FAR* LPCREATESTRUCT;

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  /* Nonzero when the background has not been erased yet, which leaves that job to the painting
     code. */
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
} PAINTSTRUCT, FAR* LPPAINTSTRUCT;

/* Classes */
ATOM WINAPI RegisterClass(const WNDCLASS FAR* wc);
BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE inst);
BOOL WINAPI GetClassInfo(HINSTANCE inst, LPCSTR className, WNDCLASS FAR* wc);
int WINAPI GetClassName(HWND hwnd, LPSTR buf, int size);
WORD WINAPI GetClassWord(HWND hwnd, int offset);
WORD WINAPI SetClassWord(HWND hwnd, int offset, WORD value);
LONG WINAPI GetClassLong(HWND hwnd, int offset);
LONG WINAPI SetClassLong(HWND hwnd, int offset, LONG value);

/* Windows */
HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menuOrId, HINSTANCE inst,
                         void FAR* createParams);
HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                           int x, int y, int width, int height, HWND parent, HMENU menuOrId,
                           HINSTANCE inst, void FAR* createParams);
BOOL WINAPI DestroyWindow(HWND hwnd);
BOOL WINAPI IsWindow(HWND hwnd);
BOOL WINAPI IsWindowVisible(HWND hwnd);
BOOL WINAPI IsWindowEnabled(HWND hwnd);
BOOL WINAPI ShowWindow(HWND hwnd, int cmd);
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable);
HWND WINAPI GetParent(HWND hwnd);
BOOL WINAPI IsChild(HWND parent, HWND child);
HWND WINAPI SetParent(HWND child, HWND newParent);
HWND WINAPI GetDesktopWindow(void);
HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName);
BOOL WINAPI EnumTaskWindows(HTASK task, WNDENUMPROC proc, LPARAM lParam);
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
HTASK WINAPI GetWindowTask(HWND hwnd);
BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void WINAPI GetClientRect(HWND hwnd, LPRECT rect);
void WINAPI GetWindowRect(HWND hwnd, LPRECT rect);
void WINAPI ClientToScreen(HWND hwnd, LPPOINT pt);
void WINAPI ScreenToClient(HWND hwnd, LPPOINT pt);
HWND WINAPI WindowFromPoint(POINT pt);
WORD WINAPI GetWindowWord(HWND hwnd, int offset);
WORD WINAPI SetWindowWord(HWND hwnd, int offset, WORD value);
LONG WINAPI GetWindowLong(HWND hwnd, int offset);
/* Returns the previous value. When replacing GWL_WNDPROC, keep that value and forward unhandled
   messages to it with CallWindowProc; a procedure's address fits the LONG because pointers are 32
   bits here. */
LONG WINAPI SetWindowLong(HWND hwnd, int offset, LONG value);
void WINAPI SetWindowText(HWND hwnd, LPCSTR text);
/* The size counts the terminating NUL, so a buffer for the full text needs GetWindowTextLength
   plus 1 bytes. */
int WINAPI GetWindowText(HWND hwnd, LPSTR buf, int size);
int WINAPI GetWindowTextLength(HWND hwnd);
LRESULT WINAPI DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Messages */
LRESULT WINAPI SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
/* Returns before the message is handled, so lParam must not point to a local variable of the
   caller. SendMessage waits for the result and has no such limit. */
BOOL WINAPI PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last);
BOOL WINAPI PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL WINAPI TranslateMessage(const MSG FAR* msg);
LONG WINAPI DispatchMessage(const MSG FAR* msg);
void WINAPI PostQuitMessage(int exitCode);
BOOL WINAPI InSendMessage(void);
DWORD WINAPI GetMessagePos(void);
LONG WINAPI GetMessageTime(void);
BOOL WINAPI WaitMessage(void);
void WINAPI Yield(void);

/* Timers */
UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL WINAPI KillTimer(HWND hwnd, UINT id);

/* Painting and invalidation */
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
/* Takes the same record that BeginPaint filled, and has to follow every BeginPaint. */
void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR* ps);
void WINAPI InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
void WINAPI ValidateRect(HWND hwnd, LPCRECT rect);
BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
void WINAPI UpdateWindow(HWND hwnd);
void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect);
HDC WINAPI GetDC(HWND hwnd);
/* Returns a DC obtained from GetDC. DCs made with CreateDC or CreateCompatibleDC go to DeleteDC
   instead. */
int WINAPI ReleaseDC(HWND hwnd, HDC hdc);
HWND WINAPI WindowFromDC(HDC hdc);

/* Caret */
void WINAPI CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
void WINAPI DestroyCaret(void);
/* Hiding is cumulative: two calls need two ShowCaret calls before the caret shows again. */
void WINAPI HideCaret(HWND hwnd);
void WINAPI ShowCaret(HWND hwnd);
void WINAPI SetCaretPos(int x, int y);
void WINAPI GetCaretPos(LPPOINT pt);
void WINAPI SetCaretBlinkTime(UINT ms);
UINT WINAPI GetCaretBlinkTime(void);

/* Focus, capture, input state */
HWND WINAPI SetFocus(HWND hwnd);
HWND WINAPI GetFocus(void);
HWND WINAPI SetActiveWindow(HWND hwnd);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetCapture(HWND hwnd);
void WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
/* The 0x8000 bit is set while the key is down and the lowest bit holds the toggle state, so test
   with masks instead of comparing the whole value. */
int WINAPI GetKeyState(int vkey);
void WINAPI GetKeyboardState(BYTE FAR* state);
void WINAPI SetKeyboardState(BYTE FAR* state);
UINT WINAPI GetDoubleClickTime(void);

/* Cursor */
HCURSOR WINAPI LoadCursor(HINSTANCE inst, LPCSTR name);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI GetCursor(void);
void WINAPI GetCursorPos(LPPOINT pt);
void WINAPI SetCursorPos(int x, int y);
int WINAPI ShowCursor(BOOL show);
HICON WINAPI LoadIcon(HINSTANCE inst, LPCSTR name);

/* Scroll bars */
int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int WINAPI GetScrollPos(HWND hwnd, int bar);
void WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
void WINAPI GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos);
void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show);

/* Rectangles */
void WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom);
void WINAPI SetRectEmpty(LPRECT r);
void WINAPI CopyRect(LPRECT dest, LPCRECT src);
BOOL WINAPI IsRectEmpty(LPCRECT r);
/* The left and top edges count as inside, right and bottom do not: {0, 0, 10, 10} contains (9, 9)
   but not (10, 10). */
BOOL WINAPI PtInRect(LPCRECT r, POINT pt);
BOOL WINAPI IntersectRect(LPRECT dest, LPCRECT a, LPCRECT b);
BOOL WINAPI UnionRect(LPRECT dest, LPCRECT a, LPCRECT b);
BOOL WINAPI EqualRect(LPCRECT a, LPCRECT b);
void WINAPI OffsetRect(LPRECT r, int dx, int dy);
/* Moves every edge outward, so the size grows by twice the amount: {10, 10, 20, 20} with 2 and 2
   becomes {8, 8, 22, 22}. Negative amounts shrink it. */
void WINAPI InflateRect(LPRECT r, int dx, int dy);

/* System information */
DWORD WINAPI GetSysColor(int index);
int WINAPI GetSystemMetrics(int index);
UINT WINAPI GetVersion(void);

/* Clipboard */
BOOL WINAPI OpenClipboard(HWND owner);
BOOL WINAPI CloseClipboard(void);
BOOL WINAPI EmptyClipboard(void);
/* Call between OpenClipboard and CloseClipboard, after EmptyClipboard. On success the clipboard
   owns the memory, so the caller must not free it or keep using it. */
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data);
HANDLE WINAPI GetClipboardData(UINT format);
BOOL WINAPI IsClipboardFormatAvailable(UINT format);
UINT WINAPI RegisterClipboardFormat(LPCSTR name);
int WINAPI GetClipboardFormatName(UINT format, LPSTR buf, int size);
HWND WINAPI GetClipboardOwner(void);
UINT WINAPI EnumClipboardFormats(UINT format);
int WINAPI CountClipboardFormats(void);

/* Dialogs and menus */
HWND WINAPI CreateDialog(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND WINAPI CreateDialogParam(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc,
                              LPARAM initParam);
HWND WINAPI CreateDialogIndirect(HINSTANCE inst, const void FAR* templ, HWND owner, DLGPROC proc);
HWND WINAPI CreateDialogIndirectParam(HINSTANCE inst, const void FAR* templ, HWND owner,
                                      DLGPROC proc, LPARAM initParam);
int WINAPI DialogBox(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc);
int WINAPI DialogBoxParam(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc,
                          LPARAM initParam);
/* Takes a global memory handle holding the template, whereas CreateDialogIndirect takes a pointer
   to the template itself. */
int WINAPI DialogBoxIndirect(HINSTANCE inst, HGLOBAL templ, HWND owner, DLGPROC proc);
int WINAPI DialogBoxIndirectParam(HINSTANCE inst, HGLOBAL templ, HWND owner, DLGPROC proc,
                                  LPARAM initParam);
/* Ends a dialog started by the DialogBox calls, which then return result. A dialog made by the
   CreateDialog calls is closed with DestroyWindow. */
BOOL WINAPI EndDialog(HWND dlg, int result);
/* Call it before TranslateMessage and DispatchMessage. When it returns nonzero the message has
   been handled, and dispatching it again would process it twice. */
BOOL WINAPI IsDialogMessage(HWND dlg, LPMSG msg);
HWND WINAPI GetDlgItem(HWND dlg, int id);
int WINAPI GetDlgCtrlID(HWND hwnd);
void WINAPI SetDlgItemText(HWND dlg, int id, LPCSTR text);
int WINAPI GetDlgItemText(HWND dlg, int id, LPSTR buf, int size);
LRESULT WINAPI SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam);
/* The low word is the base width and the high word the base height. A dialog unit is a quarter of
   the width across and an eighth of the height down: with a base width of 8, 40 units are 40 * 8 /
   4 = 80 pixels. */
DWORD WINAPI GetDialogBaseUnits(void);
void WINAPI MapDialogRect(HWND dlg, LPRECT rect);
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT flags);
UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);

/* Message boxes and sounds */
int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void WINAPI MessageBeep(UINT type);

/* ==== GDI =============================================================================== */

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
/* Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF. WIN16RGBQUAD stores blue first, so the
   two cannot be copied onto each other. */
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
/* What colour routines return on failure (GetPixel outside the clip, a bad DC). */
#define CLR_INVALID 0xFFFFFFFFL

/* Stock objects */
#define WHITE_BRUSH 0
/* These are indexes for GetStockObject, not handles; passing one straight to SelectObject compiles
   but does not name the object. */
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

/* Pen styles */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

/* Background modes */
#define TRANSPARENT 1
#define OPAQUE 2

/* Raster operations */
#define SRCCOPY 0x00CC0020L
#define SRCPAINT 0x00EE0086L
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
/* PATCOPY and the four codes after it use no source, which makes them the ones suited to PatBlt. */
#define PATCOPY 0x00F00021L
#define PATINVERT 0x005A0049L
#define DSTINVERT 0x00550009L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L

/* Binary raster operations (SetROP2) */
#define R2_BLACK 1
/* Each code is 1 plus a four-bit truth table, with the pen as 1100 and the destination as 1010:
   XOR gives 0110, or 6, so R2_XORPEN is 7, and the pen alone gives 12, so R2_COPYPEN is 13. Zero
   is therefore no valid mode. */
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

/* Text alignment */
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
/* Contains the TA_RIGHT bit, as TA_BASELINE contains TA_BOTTOM. Mask with TA_CENTER or TA_BASELINE
   first and compare the whole field. */
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

/* Font weights, character sets, precisions, pitch and family */
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
/* Requests a fixed pitch in a LOGFONT. The similar TMPF_FIXED_PITCH bit in a TEXTMETRIC has the
   opposite sense, so the two must not be compared. */
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
/* Includes the terminating NUL, which leaves 31 characters for the name. */
#define LF_FACESIZE 32
/* tmPitchAndFamily bits of TEXTMETRIC (TMPF_FIXED_PITCH set means a variable-pitch font) */
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

/* Device capabilities */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
/* Used to turn points into a font height: 10 points at 96 pixels per inch are 10 * 96 / 72 =
   13.33, which MulDiv rounds to 13, given as lfHeight -13. */
#define LOGPIXELSY 90
#define DT_PLOTTER 0
/* The device technologies share the DT_ prefix and some numbers with the DrawText formats:
   DT_RASDISPLAY and DT_CENTER are both 1. */
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define CLIPCAPS 36
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
/* RASTERCAPS bits */
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

/* Printer escapes */
#define NEWFRAME 1
#define ABORTDOC 2
#define NEXTBAND 3
#define SETCOLORTABLE 4
#define GETCOLORTABLE 5
#define FLUSHOUTPUT 6
#define DRAFTMODE 7
#define QUERYESCSUPPORT 8
#define SETABORTPROC 9
/* A print job sends this escape after SETABORTPROC, then NEWFRAME at the end of each page, and
   finally ENDDOC. */
#define STARTDOC 10
#define ENDDOC 11
#define GETPHYSPAGESIZE 12
#define GETPRINTINGOFFSET 13
#define GETSCALINGFACTOR 14
#define SP_NOTREPORTED 0x4000
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

typedef struct tagTEXTMETRIC {
  int16_t tmHeight;
  int16_t tmAscent;
  int16_t tmDescent;
  /* Part of tmHeight, while tmExternalLeading comes on top of it. With height 16, internal leading
     3 and external leading 1, the characters are 13 high and lines are 17 apart. */
  int16_t tmInternalLeading;
  int16_t tmExternalLeading;
  int16_t tmAveCharWidth;
  int16_t tmMaxCharWidth;
  int16_t tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  /* Inclusive and possibly 255, in which case a loop with a BYTE counter up to this value never
     ends. Count in an int. */
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  int16_t tmOverhang;
  int16_t tmDigitizedAspectX;
  int16_t tmDigitizedAspectY;
} TEXTMETRIC, FAR* LPTEXTMETRIC;

typedef struct tagLOGFONT {
  /* Negative asks for a character height without the internal leading, positive for the full cell
     height, and 0 for a default size. */
  int16_t lfHeight;
  int16_t lfWidth;
  /* In tenths of a degree, counterclockwise: 900 is text running straight up. */
  int16_t lfEscapement;
  int16_t lfOrientation;
  int16_t lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
} LOGFONT, FAR* LPLOGFONT;

typedef struct tagLOGPEN {
  UINT lopnStyle;
  /* A pen has one width, taken from x; y is not used. */
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN, FAR* LPLOGPEN;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  int16_t lbHatch;
} LOGBRUSH, FAR* LPLOGBRUSH;
/* Brush styles for lbStyle. They share the BS_ prefix with the button styles, and BS_NULL has the
   same value as BS_DEFPUSHBUTTON. */
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3

/* Device contexts */
HDC WINAPI CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void FAR* initData);
HDC WINAPI CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void FAR* initData);
HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
int WINAPI SaveDC(HDC hdc);
/* Takes a level returned by SaveDC, or -1 for the latest one. Restoring an earlier level also
   discards those saved after it. */
BOOL WINAPI RestoreDC(HDC hdc, int savedDC);
int WINAPI GetDeviceCaps(HDC hdc, int index);
int WINAPI Escape(HDC hdc, int escape, int inCount, LPCSTR inData, void FAR* outData);

/* Objects */
HGDIOBJ WINAPI GetStockObject(int index);
/* Returns the object that was selected before. Keep it and select it back before deleting the new
   object or the DC, because an object must not be deleted while a DC uses it. */
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ obj);
BOOL WINAPI DeleteObject(HGDIOBJ obj);
int WINAPI GetObject(HGDIOBJ obj, int size, void FAR* buf);
HPEN WINAPI CreatePen(int style, int width, COLORREF color);
HPEN WINAPI CreatePenIndirect(const LOGPEN FAR* lp);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH FAR* lb);
HFONT WINAPI CreateFont(int height, int width, int escapement, int orientation, int weight,
                        BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                        BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                        BYTE pitchAndFamily, LPCSTR faceName);
HFONT WINAPI CreateFontIndirect(const LOGFONT FAR* lf);

/* Attributes */
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC hdc);
UINT WINAPI SetTextAlign(HDC hdc, UINT align);
UINT WINAPI GetTextAlign(HDC hdc);
int WINAPI SetROP2(HDC hdc, int rop);
int WINAPI GetROP2(HDC hdc);
/* Returns the previous origin packed like an lParam, so cast each half to int16_t to recover a
   negative coordinate. */
DWORD WINAPI SetViewportOrg(HDC hdc, int x, int y);
DWORD WINAPI GetViewportOrg(HDC hdc);
/* The current position: x in the low word, y in the high word. */
DWORD WINAPI GetCurrentPosition(HDC hdc);
/* The bounding rectangle of what the DC may paint, in logical coordinates; returns
   SIMPLEREGION (NULLREGION when empty, ERROR for a bad DC). */
int WINAPI GetClipBox(HDC hdc, LPRECT rect);
/* A plain macro, so any later identifier spelled ERROR is replaced by 0; the same holds for
   TRANSPARENT and OPAQUE. */
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

/* Text */
BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC tm);
/* Width in the low word, height in the high word. The count gives the length, so the text needs no
   terminating NUL. */
DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR s, int count);
BOOL WINAPI GetTextExtentPoint(HDC hdc, LPCSTR s, int count, LPSIZE size);
BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCSTR s, int count);
BOOL WINAPI ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR s, UINT count,
                       LPINT dx);
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
int WINAPI GetTextFace(HDC hdc, int size, LPSTR face);
/* Both ends are included, so widths needs last - first + 1 entries: 26 int16_t values for 'A' to
   'Z'. */
BOOL WINAPI GetCharWidth(HDC hdc, UINT first, UINT last, LPINT widths);
/* USER in the original; kept with the text drawing they share. */
LONG WINAPI TabbedTextOut(HDC hdc, int x, int y, LPCSTR s, int count, int tabCount,
                          LPINT tabStops, int tabOrigin);
DWORD WINAPI GetTabbedTextExtent(HDC hdc, LPCSTR s, int count, int tabCount, LPINT tabStops);
int WINAPI DrawText(HDC hdc, LPCSTR s, int count, LPRECT rect, UINT format);
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
/* Like DT_BOTTOM, takes effect together with DT_SINGLELINE. */
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
/* Measures without drawing and writes the size into rect, so pass a copy if the original rectangle
   is still needed. */
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

/* Drawing and pixels */
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                   DWORD rop);
DWORD WINAPI MoveTo(HDC hdc, int x, int y);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT prev);
/* Draws up to but not including the end point, then makes it the current position. Joined segments
   thus do not paint their shared pixel twice, which matters with R2_XORPEN. */
BOOL WINAPI LineTo(HDC hdc, int x, int y);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL WINAPI ScrollDC(HDC hdc, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect,
                     HRGN updateRgn, LPRECT update);
/* USER in the original; they draw with the DC's pixels. */
int WINAPI FillRect(HDC hdc, LPCRECT rect, HBRUSH brush);
int WINAPI FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush);
/* Inverting the same rectangle a second time restores the pixels, so calls can be paired to show
   and remove a highlight. */
void WINAPI InvertRect(HDC hdc, LPCRECT rect);
void WINAPI DrawFocusRect(HDC hdc, LPCRECT rect);

/* Arithmetic: 16-bit arguments and result, 32-bit intermediate, halves rounded away from
   zero; -32768 on overflow or a zero divisor. */
int WINAPI MulDiv(int number, int numerator, int denominator);

#ifdef __cplusplus
}
#endif

#endif /* WIN16_WINDOWS_H */
