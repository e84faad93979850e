#pragma once

namespace vantor {

/// Adds the kept statistics panel and the edition's menu colour to the scene that is being built.
void addInterfaceServices();

} // namespace vantor
