#include "widgets/portcombobox.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Draws an item as its whole line (path and description); the item's text stays the path.
class PortItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills the option from the item's display text, so the label has to
        // replace it afterwards. Items without a label keep their path.
        QStyledItemDelegate::initStyleOption(option, index);
        const QString label = index.data(PortComboBox::LabelRole).toString();
        if (!label.isEmpty())
            option->text = label;
    }
};

PortComboBox::PortSource& defaultSource() {
    static PortComboBox::PortSource source;
    return source;
}

// The ports the box is sized for: at least a device's node, where there is room a network
// address with its scheme.
const QString kShortPort = QStringLiteral("/dev/ttyACM0");
const QString kUsualPort = QStringLiteral("rfc2217://127.0.0.1:27201");
// QLineEdit's own room beside its text, in pixels, on each side.
constexpr int kEditMargin = 2;

// The edit of the port box. While the user is not editing it, a port too long for the box
// shows its beginning and its end around an ellipsis instead of one end scrolled out of view;
// while it has the focus it is an ordinary edit.
class PortEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    QString shown() const {
        const int room = textRoom().width();
        if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= room)
            return text();
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, room);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QString elided = shown();
        if (elided == text()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(textRoom(), Qt::AlignLeft | Qt::AlignVCenter, elided);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        setCursorPosition(0);  // shown from its beginning when it fits
        update();
    }

  private:
    QRect textRoom() const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .marginsRemoved(textMargins())
            .adjusted(kEditMargin, 0, -kEditMargin, 0);
    }
};

QString labelOf(const QString& path, const QString& description) {
    return description.isEmpty() ? path : path + QStringLiteral("  \u2014  ") + description;
}

}  // namespace

void PortComboBox::setDefaultPortSource(PortSource source) {
    defaultSource() = std::move(source);
}

PortComboBox::PortComboBox(QWidget* parent)
    : QComboBox(parent), known_(defaultSource() ? defaultSource() : PortSource(systemPorts)) {
    setEditable(true);
    setLineEdit(new PortEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the path is what the user typed, never a completed one
    setItemDelegate(new PortItemDelegate(this));
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        setToolTip(text);
        setAccessibleDescription(text);
        lineEdit()->setAccessibleDescription(text);
        // A port put there (not typed) shows from its beginning.
        if (!lineEdit()->isModified())
            lineEdit()->setCursorPosition(0);
        updateGeometry();
    });
}

int PortComboBox::widthFor(const QString& text) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text) + 2 * kEditMargin +
                             metrics.horizontalAdvance(QLatin1Char('M')),
                         metrics.height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}

QSize PortComboBox::minimumSizeHint() const {
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(std::max(size.width(), widthFor(kShortPort)));
    return size;
}

QSize PortComboBox::sizeHint() const {
    QSize size = QComboBox::sizeHint();
    size.setWidth(std::max(widthFor(kUsualPort), widthFor(currentText())));
    return size;
}

QString PortComboBox::shownText() const {
    return static_cast<const PortEdit*>(lineEdit())->shown();
}

QString PortComboBox::defaultPort() const {
    const QStringList& used = known_.recent();
    // A network address is not a file: it is taken as it was left.
    const auto present = [](const QString& path) {
        return path.contains(QStringLiteral("://")) || QFileInfo::exists(path);
    };
    if (!used.isEmpty() && present(used.first()))
        return used.first();
    // The device is a USB serial one: a board's own serial ports (ttyS0) are not offered.
    for (const PortEntry& port : known_.ports())
        if (!port.serial.isEmpty() || !port.maker.isEmpty() ||
            port.path.contains(QStringLiteral("/ttyACM")) ||
            port.path.contains(QStringLiteral("/ttyUSB")))
            return port.path;
    if (!simulatorLink_.isEmpty() && QFileInfo::exists(simulatorLink_))
        return simulatorLink_;
    if (!used.isEmpty())
        return used.first();
    return QStringLiteral("/dev/ttyACM0");
}

void PortComboBox::refreshPorts() {
    const QString typed = currentText();
    QStringList paths;
    QStringList labels;
    const auto add = [&](const QString& path, const QString& label) {
        if (path.isEmpty() || paths.contains(path))
            return;
        paths.append(path);
        labels.append(label);
    };
    for (const PortEntry& port : known_.ports()) {
        const QString description = portDescription(port);
        add(port.path, labelOf(port.path, description));
        if (!port.byId.isEmpty())
            //: Beside a port's stable name; %1 is its node ("/dev/ttyACM0").
            add(port.byId, labelOf(port.byId, tr("stable name of %1").arg(port.path) +
                                                  (description.isEmpty()
                                                       ? QString()
                                                       : QStringLiteral(", ") + description)));
    }
    if (!simulatorLink_.isEmpty() && QFileInfo::exists(simulatorLink_))
        add(simulatorLink_, QString());
    for (const QString& path : known_.recent())
        add(path, QString());
    clear();
    for (int i = 0; i < paths.size(); ++i) {
        addItem(paths[i]);
        if (!labels[i].isEmpty() && labels[i] != paths[i]) {
            setItemData(i, labels[i], LabelRole);
            setItemData(i, labels[i], Qt::ToolTipRole);
            setItemData(i, labels[i], Qt::AccessibleTextRole);
        }
    }
    setEditText(typed);
}

void PortComboBox::showPopup() {
    // Must come before the measuring, which reads the new items.
    refreshPorts();
    // The drop-down is as wide as its longest line, never narrower than the box.
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString label = itemData(i, LabelRole).toString();
        widest = std::max(widest,
                          fontMetrics().horizontalAdvance(label.isEmpty() ? itemText(i) : label));
    }
    const int margins = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        view()->verticalScrollBar()->sizeHint().width() + 16;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}
