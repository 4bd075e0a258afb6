#pragma once
// Kalto's one window: a borderless 390 x 307 form with a country list, two
// entry boxes that convert as the user types, the labels that show the
// selected currency and the results, a link and a close disc.
//
// The window owns its controls and the background picture; the converter
// (conversion/converter.h) holds the selected currency and does the work
// behind the slots below, reading and writing the controls through this
// window. Each slot runs inside Guarded (error_box.h), which shows any
// failure in the error box. Every control keeps its name from the original
// form as its objectName() ("TreeView1", "EditDevise", "LabelResultat1" ...).

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

#include "conversion/converter.h"

class QScreen;

namespace kalto {

class AmountEdit;
class CloseButton;
class CountryList;
class FormLabel;
class LinkLabel;

class MainWindow : public QWidget, private ConverterView {
  Q_OBJECT

 public:
  // The surface's colour until the background picture is applied.
  static constexpr QColor kSurfaceColour{84, 41, 41};

  explicit MainWindow(const NumberFormat& format, QWidget* parent = nullptr);

  // Places the window at the centre of `screen`, never left of or above it.
  void centreOn(const QScreen& screen);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void selectCountry();
  void convertCurrencyAmount();
  void convertEuroAmount();
  void openAuthorSite();
  void reportTextTooLong(qsizetype length);

 private:
  void createControls(const NumberFormat& format);
  void connectControls();
  void startMove(QMouseEvent* event);
  void releaseBackground();

  // What the converter reads and writes.
  std::string AmountText(AmountBox box) const override;
  void Show(Display display, const std::string& text) override;
  int SelectedCountry() const override;
  void ApplyBackground() override;

  CountryList* countryList = nullptr;
  AmountEdit* currencyAmountEdit = nullptr;
  AmountEdit* euroAmountEdit = nullptr;
  FormLabel* countryLabel = nullptr;
  FormLabel* currencyTitleLabel = nullptr;
  FormLabel* euroTitleLabel = nullptr;
  FormLabel* currencyUnitLabel = nullptr;
  FormLabel* rateLabel = nullptr;
  FormLabel* euroResultLabel = nullptr;
  FormLabel* currencyResultLabel = nullptr;
  LinkLabel* authorLink = nullptr;
  CloseButton* closeButton = nullptr;

  Converter converter;
  QImage background;

  // A move of the window that this program follows itself.
  struct Drag {
    Qt::MouseButton button;
    QPoint offset;  // pointer position relative to the window's corner
  };
  std::optional<Drag> drag;
};

}  // namespace kalto
