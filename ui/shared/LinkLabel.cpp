#include "ui/shared/LinkLabel.h"

#include "ui/shared/modHelp.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// A link label as assistive technology sees it: a link with its text as its name, which can be
// pressed; or, for a caption that is not presented as a link, plain text.
class AccessibleLinkLabel : public QAccessibleWidget {
public:
    explicit AccessibleLinkLabel(LinkLabel* label)
        : QAccessibleWidget(label, label->isLink() ? QAccessible::Link : QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return label()->isLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (label()->isLink() && action == pressAction())
            label()->activate();
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkLabelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new AccessibleLinkLabel(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : LaidOutLabel(text, parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(LinkCursor());
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
}

void LinkLabel::setLink(bool link) {
    link_ = link;
    if (link)
        setCursor(LinkCursor());
    else
        unsetCursor();
}

LinkLabel* LinkLabel::ToPage(const QString& objectName, const QString& text, const QString& pageKey,
                             QWidget* parent) {
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    connect(label, &LinkLabel::clicked, label,
            [label, pageKey] { modHelp::OpenWebPage(pageKey, label); });
    return label;
}

QCursor LinkLabel::LinkCursor() {
    static const QCursor cursor = [] {
        const QPixmap picture(QStringLiteral(":/pictures/pointer.png"));
        if (picture.isNull())
            return QCursor(Qt::PointingHandCursor);
        int x = 0;
        int y = 0;
        QFile hotSpot(QStringLiteral(":/pictures/pointer-hotspot.txt"));
        if (hotSpot.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> parts = hotSpot.readAll().simplified().split(' ');
            if (parts.size() == 2) {
                x = parts[0].toInt();
                y = parts[1].toInt();
            }
        }
        return QCursor(picture, x, y);
    }();
    return cursor;
}

// A label's mouse events stop here: the band or panel behind it must not react to them as well
// (a click would open a page twice, a move would undo the label's own highlight).
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}
