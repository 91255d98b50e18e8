#pragma once

class BaseDialog;

namespace ModalNotice {

/// Shows @p dialog modally over its parent, returns at once, and deletes it when it is closed.
///
/// For what arrives unasked, from cvs or another instance: exec() would nest an event loop in the sender.
void show(BaseDialog* dialog);

} // namespace ModalNotice
