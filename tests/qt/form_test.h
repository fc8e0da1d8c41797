#pragma once

#include "core/lines.h"
#include "tests/support/form_under_test.h"
#include "tests/support/status_window.h"
#include "qt/pet_text.h"

#include <QObject>
#include <QTest>

#include <chrono>

using namespace knuffeloor;
using namespace knuffeloor::test;

// One fixture for the windows: every test gets a fresh main window, shown and
// active, whose pet draws from a script and whose home-page requests are counted.
class FormTest : public QObject, protected FormUnderTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The main window (test_main_window.cpp)
    void startState();
    void windowAppearance();
    void careButtons_data();
    void careButtons();
    void clickOnPet_data();
    void clickOnPet();
    void clicksBesideThePetDoNothing_data();
    void clicksBesideThePetDoNothing();
    void tickWarningReplacesLastReply();
    void homePage();
    void accessKeys_data();
    void accessKeys();
    void sharedAccessKeyMovesFocus();
    void tabOrder();
    void accessibleNames_data();
    void accessibleNames();
    void speechChangeIsAnnounced();
    void accessKeyMarkInSpeech();
    void speechWrapsAndKeepsItsSize();

    // The question box (test_question_box.cpp)
    void changeRule_data();
    void changeRule();
    void asking_data();
    void asking();
    void focusReturnsToBoxAfterVraag();
    void altVOnEmptyBoxDoesNothing();
    void clickSelectsWholeText_data();
    void clickSelectsWholeText();
    void selectionStaysWhenFocusLeaves();
    void longPasteIsKeptWhole();

    // The status window (test_status_window.cpp)
    void statusShowsStartValues();
    void statusCloses_data();
    void statusCloses();
    void statusIsBuiltAfresh();
    void timerRunsWhileStatusOpen();
    void mainWindowBlockedWhileStatusOpen();

    // What assistive technology is shown (test_accessibility.cpp)
    void accessibleTree();
    void statusReadAsItOpens();

    // The layout in twips (test_layout.cpp)
    void form1Layout_data();
    void form1Layout();
    void form2Layout_data();
    void form2Layout();
    void stacking_data();
    void stacking();

    // Drawing part of the window again (test_repaint.cpp)
    void partialRepaintKeepsLettering_data();
    void partialRepaintKeepsLettering();

  protected:
    // Builds a fresh main window with Timer1 at `interval` and waits until it is active.
    void build(std::chrono::milliseconds interval = Pet::tikInterval);
};
