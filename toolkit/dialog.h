// What a front end needs of a dialog: its form, its start-up procedure and a
// description of its state record.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/platform.h"
#include "toolkit/snapshot.h"

namespace toolkit {

class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual Form& form() = 0;
  // Runs once before the window is shown; its last step writes the cancel marker.
  virtual void Form_Load() = 0;
  // Every field of the state record under its name, in declared order.
  virtual SnapshotObject StateSnapshot() const = 0;
  // The title of every box that names no title of its own: the program's name.
  virtual std::string AppTitle() const = 0;
};

// Makes a program's dialog on the platform of the front end that runs it.
using DialogFactory = std::function<std::unique_ptr<Dialog>(Platform&)>;

}  // namespace toolkit
