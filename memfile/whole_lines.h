// An output stream that hands what it is given to another stream in whole
// lines: everything up to the last line feed in one piece. On standard error
// that makes each message one write call, so that the messages of runs that
// share a terminal or a log do not interleave.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace memfile {

class WholeLineStream : public std::ostream {
 public:
  explicit WholeLineStream(std::ostream& target);
  // Hands over a last line without a line feed, too.
  ~WholeLineStream() override;

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::ostream& target) : target_(target) {}
    void HandOverTheRest() { HandOver(pending_.size()); }

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;

   private:
    void HandOver(std::size_t size);
    void HandOverWholeLines();

    std::ostream& target_;
    std::string pending_;
  };

  Buffer buffer_;
};

}  // namespace memfile
