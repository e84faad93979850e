#pragma once

#include <string>

namespace vantor {

class QENControlesBus;

/// The passengers carried, their satisfaction and their complaints, as the text of a message box.
std::string tripReport(const QENControlesBus& bus, bool english);

} // namespace vantor
