// Drawing of the program's pictures.
//
// The build gives the program its pictures flattened: a plain sequence of
// paths and of texts whose font, size, colour and place are resolved. The
// drawing library would draw those texts as outlines of a large font scaled
// down, which costs many times the rest of a picture; here they are written
// letter by letter from their fonts' files, at the size they are seen at,
// in their place in the drawing's order. Any other picture is left to the
// drawing library.
#pragma once

#include <QByteArray>
#include <QRectF>

class QPainter;
class QString;

// Draws the picture so that its view box fills the target rectangle. False
// when the picture cannot be read; nothing is drawn then.
bool DessinerSvg(QPainter& p, const QByteArray& contenu, const QRectF& cible);
// The same for a picture read from a file or a resource.
bool DessinerSvg(QPainter& p, const QString& fichier, const QRectF& cible);
