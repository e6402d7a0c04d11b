// Screen readers and switch access (AT-SPI on Linux) see each control of a form with the role,
// name and press action its stored description gives it.
#pragma once

namespace desktop {

// Installs the accessible interfaces of the forms' controls; once is enough, more is harmless.
void installAccessibility();

} // namespace desktop
