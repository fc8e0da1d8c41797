#pragma once

#include "core/pet.h"
#include "model/form2_model.h"
#include "model/form2_view.h"

#include <QDialog>

namespace knuffeloor {

// The status window over Qt: the controls of model::form2(), every event of
// theirs handed to the window's model, which reads the pet's vitals once as
// the window is built and decides when it closes; this class only shows it.
// Shown modally and built afresh at each opening.
class Form2 : public QDialog, private model::Form2View {
    Q_OBJECT

  public:
    // `pet` is the main window's; it is read while the window is built.
    explicit Form2(const Pet &pet, QWidget *parent = nullptr);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    // What the model asks of the window.
    void setControlText(std::string_view control, std::string_view text) override;
    void describeWindow(std::string_view text) override;
    void closeWindow() override;

    model::Form2Model m_model;
    bool m_closed = false;
};

} // namespace knuffeloor
