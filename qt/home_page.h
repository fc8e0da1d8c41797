#pragma once

class QWidget;

namespace knuffeloor {

// The maker's home page: an http address with a host name and nothing after
// it, set when the program is built (KNUFFELOOR_HOMEPAGE).
extern const char *const homePageAddress;

// Hands the desktop one request to open the home page in the user's browser,
// with `owner` as the window that owns whatever the desktop shows about it.
// The outcome is not examined and nothing is waited for.
void openHomePage(QWidget *owner);

} // namespace knuffeloor
