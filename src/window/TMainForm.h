#pragma once
// Kalto's one window: a borderless 390 x 307 form with a country list, two
// entry boxes that convert as the user types, the labels that show the
// selected currency and the results, and a close disc.
//
// The window owns its controls and the background picture Fond; the
// converter (conversion/converter.h) holds the selected currency, Taux and
// Monnaie, and does the work behind the handlers below, reading and writing
// the controls through this window. Each handler that the window system calls
// runs inside Guarded (error_box.h), which shows any failure in the error box.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

#include "conversion/converter.h"

namespace kalto {

class AmountEdit;
class ClosePicture;
class CountryList;
class FormLabel;
class Shape;

class TMainForm : public QWidget, private ConverterView {
 public:
  static constexpr int kWidth = 390;
  static constexpr int kHeight = 307;
  // The surface's colour until the background picture is applied.
  static constexpr QColor kColour{84, 41, 41};
  // The form's own caption; the desktop shows the application title instead.
  static constexpr const char* kCaption = "Kalto  v 1.2";

  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The controls, each also reachable by its object name.
  CountryList* TreeView1;
  FormLabel* Label1;
  Shape* Shape6;
  FormLabel* LabelTaux;
  FormLabel* LabelDevise;
  AmountEdit* EditDevise;
  FormLabel* LabelResultat1;
  Shape* Shape5;
  FormLabel* LabelPays;
  FormLabel* LabelMonnaie;
  FormLabel* LabelEuro;
  AmountEdit* EditEuro;
  FormLabel* Euros;
  FormLabel* LabelResultat2;
  FormLabel* Label2;
  ClosePicture* Image3;
  Shape* Shape1;

  // The handlers.
  void EditDeviseKeyPress(char& key);
  void EditEuroKeyPress(char& key);
  void TreeView1Change();
  void FormCreate();
  void EditDeviseChange();
  void EditEuroChange();
  void FormClose();
  void Label2Click();
  void FormMouseDown(QMouseEvent* event);
  void Image3Click();

  const Converter& State() const { return converter_; }
  // The background picture, once loaded and until the window closes.
  const QImage* Fond() const { return fond_.get(); }
  // Where the background picture is loaded from (a Qt resource path).
  void SetBackgroundResource(const QString& path) { backgroundResource_ = path; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void WireEvents();

  // What the converter reads and writes.
  std::string BoxText(Box box) const override;
  void SetLabelText(Label label, const std::string& text) override;
  int SelectedPosition() const override;
  void ApplyBackground() override;

  Converter converter_{*this};
  std::unique_ptr<QImage> fond_;
  QString backgroundResource_ = ":/FOND";

  // A move of the window that this program runs itself.
  struct Drag {
    Qt::MouseButton button;
    QPoint offset;  // pointer position relative to the window's corner
  };
  std::optional<Drag> drag_;
};

// Where the window shows first: centred on `screen`, never left of or above it.
QPoint CentredPosition(const QRect& screen, const QSize& window);

}  // namespace kalto
