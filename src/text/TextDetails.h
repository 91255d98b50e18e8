#pragma once

class DetailsDialog;
class QString;

/// Gives @p dialog a read-only, wrapping view of the plain @p text as its details. An empty text adds none.
void setDetails(DetailsDialog& dialog, const QString& text);
