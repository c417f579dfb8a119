/*
 * x11_clipboard.cpp - the display's CLIPBOARD selection as UTF-8 text: HostSetClipboardUtf8
 * makes the program its owner, serving the text to other programs (targets TARGETS,
 * UTF8_STRING, TEXT); HostGetClipboardUtf8 asks another owner for UTF8_STRING and waits up
 * to a second for the answer. Which code pages the text goes through is the host's affair:
 * the platform's own clipboard is left alone here.
 *
 * Text longer than a single property request allows (the incremental protocol) is not
 * fetched; the program's own text is at most what a control holds, well below that limit.
 */
#include <X11/Xatom.h>
#include <poll.h>

#include "winhost.h"
#include "x11_display.h"

namespace {

const int kAnswerWaitMs = 1000;

std::string g_owned;    /* what the program serves while it owns CLIPBOARD */
bool g_owning;
std::string g_fetched;  /* the last text fetched from another owner */

void Answer(XSelectionRequestEvent* ev, Atom property) {
  XSelectionEvent reply = {};
  reply.type = SelectionNotify;
  reply.display = ev->display;
  reply.requestor = ev->requestor;
  reply.selection = ev->selection;
  reply.target = ev->target;
  reply.property = property;
  reply.time = ev->time;
  XSendEvent(ev->display, ev->requestor, False, NoEventMask, (XEvent*)&reply);
}

/* Waits for the owner's SelectionNotify on the helper window. */
bool AwaitNotify(XEvent* ev) {
  X11State& x = X11();
  for (int waited = 0; waited < kAnswerWaitMs; waited += 20) {
    if (XCheckTypedWindowEvent(x.display, x.helper, SelectionNotify, ev)) return true;
    struct pollfd fd = {ConnectionNumber(x.display), POLLIN, 0};
    poll(&fd, 1, 20);
  }
  return false;
}

} // namespace

void X11SelectionRequest(XSelectionRequestEvent* ev) {
  X11State& x = X11();
  Atom property = ev->property != None ? ev->property : ev->target;
  if (!g_owning || ev->selection != x.clipboard) {
    Answer(ev, None);
  } else if (ev->target == x.targets) {
    Atom targets[] = {x.targets, x.utf8String, x.text};
    XChangeProperty(x.display, ev->requestor, property, XA_ATOM, 32, PropModeReplace,
                    (const unsigned char*)targets, 3);
    Answer(ev, property);
  } else if (ev->target == x.utf8String || ev->target == x.text) {
    XChangeProperty(x.display, ev->requestor, property, x.utf8String, 8, PropModeReplace,
                    (const unsigned char*)g_owned.data(), (int)g_owned.size());
    Answer(ev, property);
  } else {
    Answer(ev, None);
  }
}

void X11SelectionClear(XSelectionClearEvent* ev) {
  if (ev->selection == X11().clipboard) {
    g_owning = false;
    g_owned.clear();
  }
}

int HostSetClipboardUtf8(const char* text) {
  X11State& x = X11();
  if (!x.display || !text) return 0;
  g_owned = text;
  XSetSelectionOwner(x.display, x.clipboard, x.helper, x.lastTime ? x.lastTime : CurrentTime);
  g_owning = XGetSelectionOwner(x.display, x.clipboard) == x.helper;
  return g_owning ? 1 : 0;
}

const char* HostGetClipboardUtf8(void) {
  X11State& x = X11();
  if (!x.display || g_owning) return nullptr;
  Window owner = XGetSelectionOwner(x.display, x.clipboard);
  if (owner == None) return nullptr;
  XDeleteProperty(x.display, x.helper, x.property);
  XConvertSelection(x.display, x.clipboard, x.utf8String, x.property, x.helper,
                    x.lastTime ? x.lastTime : CurrentTime);
  XEvent ev;
  if (!AwaitNotify(&ev) || ev.xselection.property == None) return nullptr;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  int status = XGetWindowProperty(x.display, x.helper, x.property, 0, 0x7FFFFFFF / 4, True,
                                  AnyPropertyType, &type, &format, &count, &after, &data);
  bool text = status == Success && data && format == 8 && (type == x.utf8String || type == XA_STRING);
  if (text) g_fetched.assign((const char*)data, count);
  if (data) XFree(data);
  return text ? g_fetched.c_str() : nullptr;
}
