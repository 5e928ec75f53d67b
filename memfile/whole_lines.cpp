/*
 * Collects written characters in pending_ and passes them to the target only up to the last line
 * feed, with one write and a flush each time, so every hand-over is whole lines; the destructor
 * passes on whatever is left.
 */
#include "memfile/whole_lines.h"

namespace memfile {

// The base is built with no buffer, because buffer_ is constructed after it; rdbuf then attaches
// buffer_.
WholeLineStream::WholeLineStream(std::ostream& target) : std::ostream(nullptr), buffer_(target) {
  rdbuf(&buffer_);
}

WholeLineStream::~WholeLineStream() {
  buffer_.HandOverTheRest();
}

void WholeLineStream::Buffer::HandOver(std::size_t size) {
  if (size == 0) return;
  target_.write(pending_.data(), static_cast<std::streamsize>(size));
  // The flush sends these lines on as one piece before more text arrives.
  target_.flush();
  pending_.erase(0, size);
}

void WholeLineStream::Buffer::HandOverWholeLines() {
  const std::size_t lastLineFeed = pending_.rfind('\n');
  if (lastLineFeed != std::string::npos) HandOver(lastLineFeed + 1);
}

WholeLineStream::Buffer::int_type WholeLineStream::Buffer::overflow(int_type c) {
  // End-of-file is not stored; not_eof reports success to the stream.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_ += traits_type::to_char_type(c);
  if (traits_type::to_char_type(c) == '\n') HandOverWholeLines();
  return c;
}

std::streamsize WholeLineStream::Buffer::xsputn(const char* text, std::streamsize size) {
  pending_.append(text, static_cast<std::size_t>(size));
  // Text after the last line feed waits in pending_ for a later line feed or the destructor.
  HandOverWholeLines();
  return size;
}

}  // namespace memfile
