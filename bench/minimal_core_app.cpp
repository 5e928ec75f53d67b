// The yardstick of --version: the least a Qt Core program does, start its
// application object and print a version.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  std::puts("minimal_core_app 1.0.0");
  return 0;
}
