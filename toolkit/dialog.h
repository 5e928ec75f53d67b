// What a front end needs of a dialog: its form, its start-up procedure, a
// description of its state record and the actions it offers batch mode.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/batch_action.h"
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
  // What batch mode may do with the dialog besides Generate and Cancel, in
  // the order --help lists it.
  virtual std::vector<BatchAction> BatchActions() const { return {}; }
};

// Makes a program's dialog on the platform of the front end that runs it.
using DialogFactory = std::function<std::unique_ptr<Dialog>(Platform&)>;

// A program of the registry: its name (the command, the window program's
// argv[0], and its man page man/NAME.1) and the dialog it opens.
struct DialogProgram {
  std::string name;
  DialogFactory makeDialog;
};

}  // namespace toolkit
