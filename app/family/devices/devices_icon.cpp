#include "devices_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace halcyne::devices {

namespace {

void laptop(QPainterPath &p)
{
    p.addRoundedRect(QRectF(5, 6, 14, 9.5), 1.5, 1.5); p.moveTo(3, 18.5); p.lineTo(21, 18.5);
}

void phone(QPainterPath &p)
{
    p.addRoundedRect(QRectF(7, 3, 10, 18), 2, 2); p.moveTo(11, 18); p.lineTo(13, 18);
}

// Draws the named icon on the 24 x 24 grid; false for a name it does not know.
bool draw(const QString &n, QPainter &painter, QPainterPath &p)
{
    if (n == QLatin1String("laptop_windows")) {
        laptop(p);
        p.moveTo(12, 7.5); p.lineTo(12, 14); p.moveTo(7, 10.75); p.lineTo(17, 10.75);
    } else if (n == QLatin1String("laptop_mac")) {
        laptop(p);
        p.addEllipse(QPointF(12, 10.75), 1.3, 1.3);
    } else if (n == QLatin1String("phone_android")) {
        phone(p);
        p.moveTo(9.5, 6); p.lineTo(14.5, 6);
    } else if (n == QLatin1String("phone_iphone")) {
        phone(p);
        p.moveTo(11, 5.5); p.lineTo(13, 5.5);
    } else if (n == QLatin1String("verified_user") || n == QLatin1String("add_shield")
               || n == QLatin1String("gpp_bad") || n == QLatin1String("shield_outline")) {
        kit::addShieldOutline(p);
        if (n == QLatin1String("verified_user")) {
            p.moveTo(8.5, 12); p.lineTo(11, 14.5); p.lineTo(15.5, 9.5);
        } else if (n == QLatin1String("add_shield")) {
            p.moveTo(12, 8.5); p.lineTo(12, 15.5); p.moveTo(8.5, 12); p.lineTo(15.5, 12);
        } else if (n == QLatin1String("gpp_bad")) {
            p.moveTo(9.5, 9.5); p.lineTo(14.5, 14.5); p.moveTo(14.5, 9.5); p.lineTo(9.5, 14.5);
        }
    } else if (n == QLatin1String("more_vert")) {
        painter.setBrush(painter.pen().color());
        for (double y : {6.0, 12.0, 18.0})
            p.addEllipse(QPointF(12, y), 1.2, 1.2);
    } else if (n == QLatin1String("swap")) {
        p.moveTo(5, 8.5); p.lineTo(18, 8.5); p.moveTo(14.5, 5); p.lineTo(18, 8.5); p.lineTo(14.5, 12);
        p.moveTo(19, 15.5); p.lineTo(6, 15.5); p.moveTo(9.5, 12); p.lineTo(6, 15.5); p.lineTo(9.5, 19);
    } else if (n == QLatin1String("key")) {
        p.addEllipse(QPointF(8, 12), 3.5, 3.5);
        p.moveTo(11.5, 12); p.lineTo(20, 12); p.lineTo(20, 15); p.moveTo(16.5, 12); p.lineTo(16.5, 14.5);
    } else if (n == QLatin1String("edit")) {
        p.moveTo(5, 19); p.lineTo(5.8, 15.2); p.lineTo(15.5, 5.5); p.lineTo(18.5, 8.5); p.lineTo(8.8, 18.2);
        p.closeSubpath(); p.moveTo(13.5, 7.5); p.lineTo(16.5, 10.5);
    } else if (n == QLatin1String("delete")) {
        p.moveTo(5, 7); p.lineTo(19, 7); p.moveTo(10, 7); p.lineTo(10, 4.5); p.lineTo(14, 4.5); p.lineTo(14, 7);
        p.moveTo(7, 7); p.lineTo(8, 20); p.lineTo(16, 20); p.lineTo(17, 7);
        p.moveTo(10.5, 10.5); p.lineTo(10.5, 16.5); p.moveTo(13.5, 10.5); p.lineTo(13.5, 16.5);
    } else if (n == QLatin1String("person_add")) {
        p.addEllipse(QPointF(10, 8), 3.5, 3.5);
        p.moveTo(3, 19.5); p.cubicTo(3, 15, 17, 15, 17, 19.5);
        p.moveTo(19, 7); p.lineTo(19, 13); p.moveTo(16, 10); p.lineTo(22, 10);
    } else if (n == QLatin1String("arrow_drop_down")) {
        painter.setBrush(painter.pen().color());
        p.moveTo(7.5, 10); p.lineTo(16.5, 10); p.lineTo(12, 15); p.closeSubpath();
    } else if (n == QLatin1String("check_circle") || n == QLatin1String("check_circle_outline")) {
        p.addEllipse(QPointF(12, 12), 8.5, 8.5);
        p.moveTo(8, 12.3); p.lineTo(10.8, 15); p.lineTo(16, 9.5);
    } else if (n == QLatin1String("info")) {
        p.addEllipse(QPointF(12, 12), 8.5, 8.5);
        p.moveTo(12, 11); p.lineTo(12, 16.5); p.moveTo(12, 7.8); p.lineTo(12, 8);
    } else if (n == QLatin1String("error") || n == QLatin1String("warning")) {
        if (n == QLatin1String("warning")) {
            p.moveTo(12, 4); p.lineTo(21, 19.5); p.lineTo(3, 19.5); p.closeSubpath();
        } else {
            p.addEllipse(QPointF(12, 12), 8.5, 8.5);
        }
        p.moveTo(12, 9); p.lineTo(12, 13.5); p.moveTo(12, 16.5); p.lineTo(12, 16.7);
    } else if (n == QLatin1String("travel_explore")) {
        p.addEllipse(QPointF(11, 11), 6.5, 6.5); p.moveTo(15.7, 15.7); p.lineTo(20, 20);
        p.moveTo(4.5, 11); p.lineTo(17.5, 11); p.moveTo(11, 4.5); p.cubicTo(8, 8, 8, 14, 11, 17.5);
    } else if (n == QLatin1String("public")) {
        p.addEllipse(QPointF(12, 12), 8.5, 8.5);
        p.moveTo(3.5, 12); p.lineTo(20.5, 12);
        p.moveTo(12, 3.5); p.cubicTo(8, 8, 8, 16, 12, 20.5); p.moveTo(12, 3.5); p.cubicTo(16, 8, 16, 16, 12, 20.5);
    } else if (n == QLatin1String("memory")) {
        p.addRoundedRect(QRectF(7, 7, 10, 10), 1.5, 1.5); p.addRect(QRectF(10, 10, 4, 4));
        for (double v : {9.5, 14.5}) {
            p.moveTo(v, 7); p.lineTo(v, 4); p.moveTo(v, 17); p.lineTo(v, 20);
            p.moveTo(7, v); p.lineTo(4, v); p.moveTo(17, v); p.lineTo(20, v);
        }
    } else if (n == QLatin1String("manage_accounts")) {
        p.addEllipse(QPointF(10, 8), 3.5, 3.5);
        p.moveTo(3, 19.5); p.cubicTo(3, 15, 13, 14.5, 14, 16);
        p.addEllipse(QPointF(18, 17), 2.2, 2.2);
    } else if (n == QLatin1String("vpn_lock")) {
        p.addEllipse(QPointF(11, 13), 7.5, 7.5);
        p.moveTo(3.5, 13); p.lineTo(18.5, 13);
        p.addRoundedRect(QRectF(16, 4.5, 6, 4.5), 1, 1); p.moveTo(17.3, 4.5); p.cubicTo(17.3, 1.8, 20.7, 1.8, 20.7, 4.5);
    } else if (n == QLatin1String("accessibility")) {
        p.addEllipse(QPointF(12, 5), 1.8, 1.8);
        p.moveTo(5, 8.5); p.lineTo(19, 8.5); p.moveTo(12, 8.5); p.lineTo(12, 14);
        p.moveTo(8.5, 20); p.lineTo(12, 14); p.lineTo(15.5, 20);
    } else if (n == QLatin1String("admin_panel")) {
        kit::addShieldOutline(p);
        p.addEllipse(QPointF(12, 10.5), 2, 2); p.moveTo(8.5, 16.5); p.cubicTo(9, 13.5, 15, 13.5, 15.5, 16.5);
    } else if (n == QLatin1String("dns")) {
        p.addRoundedRect(QRectF(4, 4.5, 16, 6), 1.5, 1.5); p.addRoundedRect(QRectF(4, 13.5, 16, 6), 1.5, 1.5);
        p.moveTo(7.5, 7.5); p.lineTo(7.7, 7.5); p.moveTo(7.5, 16.5); p.lineTo(7.7, 16.5);
    } else if (n == QLatin1String("battery")) {
        p.addRoundedRect(QRectF(7, 5, 10, 16), 1.5, 1.5); p.moveTo(10, 3); p.lineTo(14, 3);
        p.moveTo(13, 8.5); p.lineTo(10.5, 13); p.lineTo(13.5, 13); p.lineTo(11, 17.5);
    } else if (n == QLatin1String("filter")) {
        p.moveTo(4, 5); p.lineTo(20, 5); p.lineTo(14, 12.5); p.lineTo(14, 19); p.lineTo(10, 17); p.lineTo(10, 12.5);
        p.closeSubpath();
    } else if (n == QLatin1String("playlist_remove")) {
        p.moveTo(4, 6); p.lineTo(16, 6); p.moveTo(4, 11); p.lineTo(16, 11); p.moveTo(4, 16); p.lineTo(10, 16);
        p.moveTo(14, 14); p.lineTo(19, 19); p.moveTo(19, 14); p.lineTo(14, 19);
    } else if (n == QLatin1String("extension")) {
        p.moveTo(5, 8); p.lineTo(9, 8); p.cubicTo(9, 4.5, 13, 4.5, 13, 8); p.lineTo(17, 8); p.lineTo(17, 12);
        p.cubicTo(20.5, 12, 20.5, 16, 17, 16); p.lineTo(17, 20); p.lineTo(5, 20); p.closeSubpath();
    } else if (n == QLatin1String("hourglass")) {
        p.moveTo(6.5, 3.5); p.lineTo(17.5, 3.5); p.moveTo(6.5, 20.5); p.lineTo(17.5, 20.5);
        p.moveTo(8, 3.5); p.cubicTo(8, 9, 16, 9, 16, 12); p.cubicTo(16, 15, 8, 15, 8, 20.5);
        p.moveTo(16, 3.5); p.cubicTo(16, 9, 8, 9, 8, 12); p.cubicTo(8, 15, 16, 15, 16, 20.5);
    } else if (n == QLatin1String("family")) {
        p.addEllipse(QPointF(8, 7), 2.5, 2.5); p.addEllipse(QPointF(16, 7), 2.5, 2.5);
        p.addEllipse(QPointF(12, 13.5), 2, 2);
        p.moveTo(4, 19); p.cubicTo(4, 12, 12, 12, 12, 19); p.moveTo(12, 19); p.cubicTo(12, 12, 20, 12, 20, 19);
    } else if (n == QLatin1String("overlay")) {
        p.addRoundedRect(QRectF(3.5, 5, 17, 14), 2, 2); p.addRoundedRect(QRectF(8, 9, 8, 6), 1, 1);
    } else if (n == QLatin1String("qr") || n == QLatin1String("qr_scanner")) {
        if (n == QLatin1String("qr_scanner")) {
            p.moveTo(3, 8); p.lineTo(3, 3); p.lineTo(8, 3); p.moveTo(16, 3); p.lineTo(21, 3); p.lineTo(21, 8);
            p.moveTo(21, 16); p.lineTo(21, 21); p.lineTo(16, 21); p.moveTo(8, 21); p.lineTo(3, 21); p.lineTo(3, 16);
            p.moveTo(7, 12); p.lineTo(17, 12);
        } else {
            p.addRect(QRectF(4, 4, 6, 6)); p.addRect(QRectF(14, 4, 6, 6)); p.addRect(QRectF(4, 14, 6, 6));
            p.addRect(QRectF(14, 14, 2.5, 2.5)); p.addRect(QRectF(17.5, 17.5, 2.5, 2.5));
        }
    } else if (n == QLatin1String("copy")) {
        p.addRoundedRect(QRectF(8.5, 8.5, 11, 11), 2, 2);
        p.moveTo(15.5, 5.5); p.lineTo(15.5, 4.5); p.lineTo(4.5, 4.5); p.lineTo(4.5, 15.5); p.lineTo(5.5, 15.5);
    } else if (n == QLatin1String("refresh")) {
        p.arcMoveTo(QRectF(5, 5, 14, 14), 60); p.arcTo(QRectF(5, 5, 14, 14), 60, 300);
        p.moveTo(15.5, 3.5); p.lineTo(15.5, 7); p.lineTo(19, 7);
    } else if (n == QLatin1String("download")) {
        p.moveTo(12, 4); p.lineTo(12, 15); p.moveTo(7.5, 10.5); p.lineTo(12, 15); p.lineTo(16.5, 10.5);
        p.moveTo(5, 19.5); p.lineTo(19, 19.5);
    } else if (n == QLatin1String("child")) {
        p.addEllipse(QPointF(12, 6), 2.5, 2.5);
        p.moveTo(8, 11); p.lineTo(16, 11); p.moveTo(12, 9.5); p.lineTo(12, 15);
        p.moveTo(9.5, 20); p.lineTo(12, 15); p.lineTo(14.5, 20);
    } else if (n == QLatin1String("devices")) {
        laptop(p);
    } else if (n == QLatin1String("signal")) {
        p.arcMoveTo(QRectF(3, 6, 18, 18), 45); p.arcTo(QRectF(3, 6, 18, 18), 45, 90);
        p.arcMoveTo(QRectF(7, 10, 10, 10), 45); p.arcTo(QRectF(7, 10, 10, 10), 45, 90);
        p.addEllipse(QPointF(12, 17.5), 1, 1);
    } else if (n == QLatin1String("person_off")) {
        p.addEllipse(QPointF(12, 8), 3.5, 3.5);
        p.moveTo(5, 19.5); p.cubicTo(5, 15, 19, 15, 19, 19.5);
        p.moveTo(4, 4); p.lineTo(20, 20);
    } else if (n == QLatin1String("add")) {
        p.moveTo(12, 5); p.lineTo(12, 19); p.moveTo(5, 12); p.lineTo(19, 12);
    } else if (n == QLatin1String("close")) {
        p.moveTo(6.5, 6.5); p.lineTo(17.5, 17.5); p.moveTo(17.5, 6.5); p.lineTo(6.5, 17.5);
    } else {
        return false;
    }
    return true;
}

} // namespace

const kit::LineIconSet devicesIcons{2.0, &draw};

} // namespace halcyne::devices
