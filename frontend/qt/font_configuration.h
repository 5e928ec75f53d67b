// The desktop's font configuration, read ahead of Qt.
#pragma once

#include <future>

namespace qtfrontend {

// Reads the font configuration on a thread of its own when a session bus is
// running. Qt reads it at the first text a window lays out, a few
// milliseconds of parsing on the thread that builds the window; started
// before Qt connects to the display, the reading overlaps that connection
// instead. Without a session bus, the first accessibility call starts one by
// forking this process while the window is built, and a copy made larger by
// the configuration costs more than reading it ahead saves: Qt reads it then.
// Wait for the result before the first window is built, so that the two
// never read it at once.
std::future<void> StartReadingFontConfiguration();

}  // namespace qtfrontend
