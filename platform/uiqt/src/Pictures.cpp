#include "Pictures.h"

#include "Convert.h"

#include <ui/Controls.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace uiqt {
namespace {

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

QIcon TickBox(bool ticked, bool header) {
    return Drawn([&](QPainter& p) {
        p.setPen(QPen(header ? QColor(40, 40, 40) : QColor(60, 90, 150), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        if (!ticked) return;
        p.setPen(QPen(QColor(20, 120, 40), 2.2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
    });
}

QIcon Arrow(bool up) {
    return Drawn([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 70));
        p.drawPolygon(up ? QPolygonF({QPointF(8, 4), QPointF(13, 11), QPointF(3, 11)})
                         : QPolygonF({QPointF(3, 5), QPointF(13, 5), QPointF(8, 12)}));
    });
}

QIcon Mark(bool yes) {
    return Drawn([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(yes ? QColor(30, 140, 60) : QColor(190, 40, 40));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 2));
        if (yes)
            p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
        else {
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
        }
    });
}

// Rows gathered under a heading: the grid's grouping area switched on or off.
QIcon Grouping() {
    return Drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 150));
        p.drawRect(QRectF(1, 2, 14, 3));
        p.setBrush(QColor(120, 120, 120));
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(5, 7 + 3 * i, 10, 2));
        p.setPen(QPen(QColor(60, 90, 150), 1));
        p.drawLine(QPointF(2.5, 5), QPointF(2.5, 13.5));
    });
}

// A value put into a list: a plus.
QIcon Plus() {
    return Drawn([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 130, 60));
        p.drawRoundedRect(QRectF(6.5, 2, 3, 12), 1, 1);
        p.drawRoundedRect(QRectF(2, 6.5, 12, 3), 1, 1);
    });
}

// A look-up of a registration: a magnifying glass.
QIcon Lens() {
    return Drawn([](QPainter& p) {
        p.setPen(QPen(QColor(60, 90, 150), 2));
        p.setBrush(QColor(225, 235, 250));
        p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
        p.setPen(QPen(QColor(70, 70, 70), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    });
}

QIcon DrawnFor(std::string_view key) {
    const QString k = Q(key).toUpper();
    if (k == QLatin1String("CHECK")) return TickBox(true, false);
    if (k == QLatin1String("UNCHECK")) return TickBox(false, false);
    if (k == QLatin1String("CHECKHEADER")) return TickBox(true, true);
    if (k == QLatin1String("SETACIMA")) return Arrow(true);
    if (k == QLatin1String("SETABAIXO")) return Arrow(false);
    if (k == QLatin1String("AUTORIZADO")) return Mark(true);
    if (k == QLatin1String("NAOAUTORIZADO")) return Mark(false);
    if (k == QLatin1String("AGRUPADOR")) return Grouping();
    if (k == QLatin1String("RELATORIO"))
        return QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (k == QLatin1String("SAIR")) return QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
    if (k == QLatin1String("ATUALIZAR")) return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
    if (k == QLatin1String("ADICIONAR")) return Plus();
    if (k == QLatin1String("CONSULTA")) return Lens();
    return {};
}

} // namespace

QIcon DrawnPicture(const std::string& key) { return DrawnFor(key); }

QIcon PictureOf(const ui::ImageList& images, int index) {
    if (index < 1 || index > images.Count()) return {};
    const std::string& path = images.Path(index);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return QIcon(Q(path));
    return DrawnFor(images.Key(index));
}

} // namespace uiqt
