#pragma once

// The stand-in's rules checks around the parent module: a saved policy must be a document
// a device can take (its time, apps and web sections of the documented types, no deeper
// than its replies can carry); a rules save or extra time marks the child's
// devices as not on the newest rules until they fetch them; the dashboard flags devices
// that have been silent for long ("hasn't checked in"). It answers those requests by
// handing them to the parent module and adding its part to a successful answer, so the
// parent module's own handling (versions, extra time per day) stays as it is.

#include "core/standin_server.h"

namespace halcyne::standin {

std::unique_ptr<Module> makeRulesModule(FamilyStore &store);

// Why a policy's "time" section cannot be evaluated, or empty when it can.
QString timeSectionProblem(const Json &policy);

// The deepest nesting of a saved policy. Every reply that carries a policy must stay
// within the app's own limit on nesting (kMaxBodyDepth); the deepest of them, the
// family's export, holds it three containers down.
inline constexpr int kMaxPolicyDepth = kMaxBodyDepth - 3;

// Why a policy cannot be taken as a child's rules, or empty when it can.
QString policyProblem(const Json &policy);

// The rules of a device that no child uses yet: the basic protection only (no time
// limits, no schedules, every app allowed, adult sites blocked, SafeSearch on).
Json basicPolicy();

// A device that has not been heard from for this long needs the parent's attention.
inline constexpr int kSilentDeviceMinutes = 60;

} // namespace halcyne::standin
