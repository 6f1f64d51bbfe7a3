// The file buttons above the options: Open File with the recent files in
// the menu of the arrow beside it, Save, Save As, and Clear at the far end.
#pragma once

#include "app/widgets/toolbar.hpp"

namespace gw::app {

class Commands;
class FileActions;

Toolbar* file_toolbar(Commands& commands, FileActions& files, QWidget* parent);

}  // namespace gw::app
