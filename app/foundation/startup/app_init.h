#pragma once

class QQmlEngine;

namespace halcyne {

// Initialises the app library: registers its QML types and resources. Idempotent.
// The host program must call it (an executable that calls nothing in the library
// would have it dropped by the linker).
void initApp();

// Lets an engine import the app's QML module.
void addAppImportPaths(QQmlEngine &engine);

} // namespace halcyne
