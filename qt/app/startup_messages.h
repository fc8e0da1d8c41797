#pragma once

namespace knuffeloor {

// Holds Qt's messages back while QApplication connects to the display. Qt
// ends a failed connection with a fatal message, the advice to reinstall and
// an abort; instead the program then says in one line that it found no
// display and ends with status 1. Once the connection stands, the held
// messages go out as they came.
class StartupMessages {
  public:
    StartupMessages();
    ~StartupMessages();

    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;
};

} // namespace knuffeloor
