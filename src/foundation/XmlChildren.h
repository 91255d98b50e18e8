#pragma once

#include <QDomElement>
#include <QList>

/// Returns the elements directly inside @p parent, in order.
[[nodiscard]] QList<QDomElement> childElements(const QDomElement& parent);

/// Returns the attributes of @p element in the order of their names; the DOM's own changes with every run.
[[nodiscard]] QList<QDomAttr> attributesOf(const QDomElement& element);

/// Tells of something in XML that its reader does not know: into @p unknown, which keeps the first, when
/// it is given, else on the debug channel.
void reportUnknown(QString* unknown, const QString& what);

/// Appends to @p parent an element that holds just @p text.
void appendTextElement(QDomElement& parent, const QString& tag, const QString& text);
