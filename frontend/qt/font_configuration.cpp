#include "frontend/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace qtfrontend {

namespace {

// Whether the session bus can be reached without starting one: the address
// given, or the bus of the user's session where the runtime folder holds it.
bool SessionBusRunning() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  return runtime != nullptr && *runtime != '\0' && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 &&
         S_ISSOCK(bus.st_mode);
}

}  // namespace

std::future<void> StartReadingFontConfiguration() {
  if (!SessionBusRunning()) return std::async(std::launch::deferred, [] {});
  // A configuration that cannot be read is Qt's to report, when it reads it.
  return std::async(std::launch::async | std::launch::deferred, [] { FcInit(); });
}

}  // namespace qtfrontend
