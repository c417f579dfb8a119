// The editor in a real window on a virtual X server (Xvfb), driven as a person drives it
// with xdotool and xclip: the window shows the file's text, a drag selects, the scroll bar
// scrolls with the mouse, typing Latin, Cyrillic, Greek and Baltic letters goes in, Ctrl+Z
// takes it back, a copy reaches other programs through the X clipboard and their text pastes
// in, a save writes UTF-8, the language bar and its shortcuts switch languages, closing ends the
// program, and a lost X connection ends it after saving the text to a recovery file. Where
// Xvfb cannot start, every test skips with a message.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_folder.h"

// After GoogleTest, whose names the X headers' macros (None, Bool) would take.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#ifndef EDITOR_PROGRAM
#error "EDITOR_PROGRAM names the editor"
#endif

namespace {

void SleepMs(int ms) {
  struct timespec ts = {ms / 1000, (long)(ms % 1000) * 1000000L};
  nanosleep(&ts, nullptr);
}

// Starts a program with arguments, its output and errors to log; returns its process id.
pid_t Start(const std::vector<std::string>& args, const std::string& log, const std::string& display) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(fd, 1);
  dup2(fd, 2);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back((char*)a.c_str());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Waits up to ms for a child to end; its exit status, or -1 while it runs on.
int WaitExit(pid_t pid, int ms) {
  for (int waited = 0; waited <= ms; waited += 20) {
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    SleepMs(20);
  }
  return -1;
}

// A pixel grab of one window.
struct Grab {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x] & 0xFFFFFF; }
  int DarkIn(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; y++)
      for (int x = left; x < right; x++) {
        uint32_t p = At(x, y);
        n += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 160;
      }
    return n;
  }
};

class EditorWindow : public TestFolder {
protected:
  void SetUp() override {
    TestFolder::SetUp();
    if (HasFatalFailure()) return;
    StartServer();
  }
  void TearDown() override {
    if (editor_ > 0 && WaitExit(editor_, 0) < 0) kill(editor_, SIGKILL), waitpid(editor_, nullptr, 0);
    if (display_) XCloseDisplay(display_);
    if (server_ > 0) kill(server_, SIGTERM), waitpid(server_, nullptr, 0);
    TestFolder::TearDown();
  }

  // Xvfb picks a free display itself (-displayfd) and writes its number to a pipe: lock
  // files left behind by servers that were killed never make the test skip.
  void StartServer() {
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    server_ = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"},
                    Path("xvfb.log"), "");
    close(fds[1]);
    std::string number;
    for (int waited = 0; waited < 10000 && number.find('\n') == std::string::npos;) {
      pollfd ready = {fds[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) {
        waited += 100;
        continue;
      }
      char chunk[16];
      ssize_t got = read(fds[0], chunk, sizeof chunk);
      if (got <= 0) break;
      number.append(chunk, (size_t)got);
    }
    close(fds[0]);
    if (!number.empty() && number.back() == '\n') {
      name_ = ":" + number.substr(0, number.size() - 1);
      display_ = XOpenDisplay(name_.c_str());
      if (display_) return;
    }
    if (WaitExit(server_, 0) < 0) kill(server_, SIGKILL), waitpid(server_, nullptr, 0);
    server_ = 0;
    GTEST_SKIP() << "Xvfb cannot start here: " << ReadFile("xvfb.log");
  }

  // Runs a shell command on the virtual display; its output.
  std::string Sh(const std::string& command) {
    // Exported, so every command of a pipeline talks to the test's display.
    std::string full = "export DISPLAY=" + name_ + "; (" + command + ") 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    if (pipe) pclose(pipe);
    return out;
  }

  // Starts the editor on file and waits for its window, which gets the focus.
  void OpenEditor(const std::string& file) {
    editor_ = Start({EDITOR_PROGRAM, file}, Path("editor.log"), name_);
    for (int waited = 0; waited < 10000 && !window_; waited += 100) {
      window_ = strtoul(Sh("xdotool search --name POLYEDIT").c_str(), nullptr, 10);
      if (!window_) SleepMs(100);
    }
    ASSERT_NE(0u, window_) << "no editor window: " << ReadFile("editor.log");
    Sh("xdotool windowfocus --sync " + std::to_string(window_));
    SleepMs(300);
  }

  Grab Take() {
    Grab g;
    XWindowAttributes a;
    XSync(display_, False);
    if (!XGetWindowAttributes(display_, window_, &a)) return g;
    XImage* image = XGetImage(display_, window_, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return g;
    g.width = a.width, g.height = a.height;
    for (int y = 0; y < g.height; y++)
      for (int x = 0; x < g.width; x++) g.pixels.push_back((uint32_t)XGetPixel(image, x, y));
    XDestroyImage(image);
    return g;
  }

  void Keys(const std::string& keys) { Sh("xdotool key --delay 40 " + keys), SleepMs(300); }
  void Type(const std::string& text) { Sh("xdotool type --delay 40 '" + text + "'"), SleepMs(400); }
  void Drag(int x0, int y0, int x1, int y1) {
    std::string w = std::to_string(window_);
    Sh("xdotool mousemove --window " + w + " " + std::to_string(x0) + " " + std::to_string(y0) +
       " mousedown 1 mousemove --window " + w + " " + std::to_string(x1) + " " + std::to_string(y1) + " mouseup 1");
    SleepMs(400);
  }
  void Click(int x, int y) {
    Sh("xdotool mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y) +
       " click 1");
    SleepMs(400);
  }

  std::string name_;
  pid_t server_ = 0, editor_ = 0;
  Display* display_ = nullptr;
  Window window_ = 0;
};

const char kText[] = "Hello world, this is the first line\nПривет, мир! Вторая строка\nΓειά σου κόσμε\n";

// Rows 28.. are the control (below the language bar); the first text line's ink lies near
// its top, in its first 300 pixels, and nothing is drawn far right of the text.
TEST_F(EditorWindow, TheWindowShowsTheTextAndADragSelects) {
  WriteFile("doc.txt", kText);
  OpenEditor(Path("doc.txt"));
  Grab shown = Take();
  ASSERT_GT(shown.width, 600);
  EXPECT_GT(shown.DarkIn(8, 30, 300, 52), 80) << "the English line has ink";
  EXPECT_GT(shown.DarkIn(8, 52, 260, 76), 80) << "the Russian line has ink";
  EXPECT_EQ(0, shown.DarkIn(500, 120, 800, 400)) << "no ink where there is no text";
  // The caret blinks (530 ms): of grabs 300 ms apart some differ, and only in a narrow
  // column at the start of the text.
  int left = shown.width, right = -1;
  Grab previous = shown;
  for (int k = 0; k < 5; k++) {
    SleepMs(300);
    Grab next = Take();
    for (int y = 0; y < next.height; y++)
      for (int x = 0; x < next.width; x++)
        if (next.At(x, y) != previous.At(x, y)) left = std::min(left, x), right = std::max(right, x);
    previous = next;
  }
  ASSERT_GE(right, 0) << "the caret blinked";
  EXPECT_LE(right - left, 3) << "only the caret changes";
  EXPECT_LT(right, 20) << "at the start of the text";
  Drag(12, 40, 200, 40);
  Grab selected = Take();
  EXPECT_GT(selected.DarkIn(20, 32, 190, 50), shown.DarkIn(20, 32, 190, 50) + 400)
      << "the dragged-over words are inverted";
  Keys("ctrl+s");
  EXPECT_EQ(kText, ReadFile("doc.txt")) << "saved UTF-8 as it was read";
}

TEST_F(EditorWindow, TheScrollBarScrollsWithTheMouse) {
  std::string many;
  for (int i = 1; i <= 80; i++) many += "Line " + std::to_string(i) + " Строка\n";
  WriteFile("long.txt", many);
  OpenEditor(Path("long.txt"));
  Grab before = Take();
  int barX = before.width - 8;
  Click(barX, before.height - 22 - 60); // the page-down part of the track
  Grab after = Take();
  int changed = 0;
  for (int y = 30; y < 200; y++)
    for (int x = 8; x < 200; x++) changed += before.At(x, y) != after.At(x, y);
  EXPECT_GT(changed, 200) << "the text moved";
}

TEST_F(EditorWindow, TypingUndoTheXClipboardAndSaving) {
  WriteFile("doc.txt", "Hello\n");
  OpenEditor(Path("doc.txt"));
  Keys("End");
  Type(" abc Дом");
  Keys("ctrl+s");
  EXPECT_EQ("Hello abc Дом\n", ReadFile("doc.txt")) << "Latin and Cyrillic typed, saved as UTF-8";
  // xdotool types each of these through one spare keycode: the presses differ only in
  // their place in the sequence, and each must give its own character.
  Type(" Καλη ąčę");
  Keys("ctrl+s");
  EXPECT_EQ("Hello abc Дом Καλη ąčę\n", ReadFile("doc.txt")) << "Greek and Baltic letters typed";
  Type("xyz");
  Keys("ctrl+z ctrl+s");
  EXPECT_EQ("Hello\n", ReadFile("doc.txt")) << "Ctrl+Z took back the typing since End, one step";
  Keys("ctrl+z ctrl+s");
  EXPECT_EQ("Hello abc Дом Καλη ąčęxyz\n", ReadFile("doc.txt")) << "a second Ctrl+Z put it back";
  Keys("Home shift+End ctrl+c");
  EXPECT_EQ("Hello abc Дом Καλη ąčęxyz", Sh("xclip -o -selection clipboard")) << "the copy reached other programs";
  // xclip serves the selection from a background process: not from the pipe Sh reads.
  Sh("printf 'Καλη' | xclip -i -selection clipboard >/dev/null 2>&1");
  // Wait until it holds the selection.
  for (int waited = 0; waited < 5000 && Sh("xclip -o -selection clipboard") != "Καλη"; waited += 50)
    SleepMs(50);
  ASSERT_EQ("Καλη", Sh("xclip -o -selection clipboard"));
  Keys("End ctrl+v ctrl+s");
  EXPECT_EQ("Hello abc Дом Καλη ąčęxyzΚαλη\n", ReadFile("doc.txt")) << "another program's text pasted";
}

// A coded file keeps its languages on disk, so the save shows which language the text took.
TEST_F(EditorWindow, TheLanguageBarAndShortcutsSwitchLanguages) {
  WriteFile("doc.coded", "~E~Hello\n");
  OpenEditor(Path("doc.coded"));
  Keys("End ctrl+4");
  Type("ab");
  Keys("ctrl+s");
  EXPECT_EQ("~E~Hello~G~ab\n", ReadFile("doc.coded")) << "Ctrl+4: what is typed next is Greek";
  Click(440, 14); // Turkish, the fifth entry of the language bar
  Type("cd");
  Keys("ctrl+s");
  EXPECT_EQ("~E~Hello~G~ab~T~cd\n", ReadFile("doc.coded")) << "the bar switched to Turkish";
  Keys("Home shift+Right shift+Right ctrl+3 ctrl+s");
  EXPECT_EQ("~R~He~E~llo~G~ab~T~cd\n", ReadFile("doc.coded")) << "the selection became Russian";
  // Applying a language is no edit: Ctrl+Z takes back the typing (one edit, as it went on
  // where it stopped) and leaves the language applied since.
  Keys("ctrl+z ctrl+s");
  EXPECT_EQ("~R~He~E~llo\n", ReadFile("doc.coded"));
}

// The window manager's close button: WM_DELETE_WINDOW, as a window manager sends it.
TEST_F(EditorWindow, ClosingTheWindowEndsTheProgram) {
  WriteFile("doc.txt", kText);
  OpenEditor(Path("doc.txt"));
  XEvent ev = {};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window_;
  ev.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(display_, "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window_, False, NoEventMask, &ev);
  XFlush(display_);
  EXPECT_EQ(0, WaitExit(editor_, 5000)) << ReadFile("editor.log");
  EXPECT_EQ("<missing>", ReadFile("doc.txt.recovered")) << "nothing unsaved to recover";
}

TEST_F(EditorWindow, ALostConnectionSavesARecoveryFile) {
  WriteFile("doc.txt", kText);
  OpenEditor(Path("doc.txt"));
  XCloseDisplay(display_); // first, or the test's own connection would be lost too
  display_ = nullptr;
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
  server_ = 0;
  EXPECT_EQ(1, WaitExit(editor_, 5000)) << ReadFile("editor.log");
  EXPECT_NE(std::string::npos, ReadFile("editor.log").find("recovered")) << ReadFile("editor.log");
  EXPECT_EQ(kText, ReadFile("doc.txt.recovered"));
  EXPECT_EQ(kText, ReadFile("doc.txt")) << "the file itself is untouched";
}

} // namespace
