// Tooltips whose text is asked for as they are about to show: a key's names the keyboard key
// on the layout active at that moment. A display lets no mouse input through, so its tooltip,
// its whole text when the box cannot show all of it, is asked for on the form's client area.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace zivra {

class ToolTips : public QObject {
  Q_OBJECT

 public:
  // The tooltips on this client area; one object for each client area.
  static ToolTips& of(QWidget* client);
  // The widget's tooltip is what `text` gives when it is about to show (empty: none).
  void add(QWidget* widget, std::function<QString()> text);
  // The text box shows its whole text as its tooltip while that does not fit.
  void addDisplay(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ToolTips(QWidget* client);
  QWidget* client_;
  std::vector<std::pair<QPointer<QWidget>, std::function<QString()>>> widgets_;
  std::vector<QPointer<QLineEdit>> displays_;
};

}  // namespace zivra
