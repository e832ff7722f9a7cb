#pragma once

// The stand-in's signed device API ("/api/v1/device/..."): registration by pairing
// code or by a parent's session, signed policy bundles, heartbeats, events, unknown
// domains, usage, installed apps and the child's requests.
//
// Every request must carry X-Halcyne-Time, X-Halcyne-Nonce and X-Halcyne-Signature;
// the module rebuilds the signing string from the bytes it received (method, the
// path as sent, time, nonce, SHA-256 of the body) and checks the Ed25519 signature
// with the device's registered key (at registration, the key in the body). A time
// more than 300 s away from the service's clock and a nonce seen before are refused
// with codes of their own ("stale_request", "replayed_nonce", "bad_signature").
//
// Bundles are signed with the stand-in's TEST policy key (standin/keys/).

#include "core/standin_server.h"
#include "core/unlock_code.h"

#include <memory>

namespace halcyne::standin {

std::unique_ptr<Module> makeDeviceModule(FamilyStore &store);

// The stand-in's policy signing seed (32 bytes): a test key, public in the repository.
QByteArray standinPolicySeed();
// Ed25519 signature of message with a 32-byte seed.
QByteArray standinSign(const QByteArray &seed, const QByteArray &message);
// RFC 4648 base32 without padding.
QString base32(const QByteArray &bytes);

} // namespace halcyne::standin
