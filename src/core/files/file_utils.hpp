// Text files and small file-name helpers, each concern in its own header:
// whole files read, the form a text file is in, text files read and
// written, atomic replacement, and the helpers about names.
#pragma once

#include "core/files/atomic_replace.hpp"
#include "core/files/file_names.hpp"
#include "core/files/text_file.hpp"
#include "core/files/text_form.hpp"
#include "core/files/whole_file.hpp"
