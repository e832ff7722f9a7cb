# Build settings of the product. A release build sets its own values; the defaults
# point at the local stand-in cloud service and its test keys.

set(HALCYNE_CLOUD_BASE_URL "http://127.0.0.1:47380" CACHE STRING
    "Origin of the cloud service (HTTPS; plain http only on loopback), no trailing slash")
if(NOT HALCYNE_CLOUD_BASE_URL MATCHES "^https://[^/]+$"
   AND NOT HALCYNE_CLOUD_BASE_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?$")
  message(FATAL_ERROR "HALCYNE_CLOUD_BASE_URL must be an https origin, or an http origin on loopback: ${HALCYNE_CLOUD_BASE_URL}")
endif()

set(HALCYNE_PRODUCT_SITE "https://olvane.example" CACHE STRING "The product web site (an https origin)")
set(HALCYNE_SUPPORT_EMAIL "support@olvane.example" CACHE STRING "The support e-mail address (one plain address)")
# The About page and the support card open these as links: an https origin without
# path, and one address a mail program cannot read as more recipients or headers.
if(NOT HALCYNE_PRODUCT_SITE MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
  message(FATAL_ERROR "HALCYNE_PRODUCT_SITE must be an https origin (https://host[:port], no path): ${HALCYNE_PRODUCT_SITE}")
endif()
if(NOT HALCYNE_SUPPORT_EMAIL MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$")
  message(FATAL_ERROR "HALCYNE_SUPPORT_EMAIL must be one plain e-mail address: ${HALCYNE_SUPPORT_EMAIL}")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/halcyne/build_settings.h @ONLY)

# Ed25519 public keys built into the app (32 bytes, standard base64, 44 characters).
# Only the build sets them; nothing at run time can replace them. The defaults are the
# stand-in service's TEST keys (standin/keys/); a release build sets the real ones.
set(HALCYNE_POLICY_PUBLIC_KEY "x2HkIEORP7iixfwNN0Zn/JEz5rEJV4AgZfQMVlRZ/m8=" CACHE STRING
    "Public key that signs policy bundles (standard base64)")
set(HALCYNE_FILTER_PUBLIC_KEY "+Nvs+A/H0iQXfXNCMpxbIw2FfV29tCxzWC30wGOqYK0=" CACHE STRING
    "Public key that signs the filter database manifest (standard base64)")
foreach(_key HALCYNE_POLICY_PUBLIC_KEY HALCYNE_FILTER_PUBLIC_KEY)
  string(LENGTH "${${_key}}" _len)
  if(NOT _len EQUAL 44 OR NOT ${_key} MATCHES "^[A-Za-z0-9+/]+=$")
    message(FATAL_ERROR "${_key} must be a 32-byte key in standard base64 (44 characters): ${${_key}}")
  endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/halcyne/build_settings.h @ONLY)

# Where the local protection service listens (plain HTTP, on loopback only) and where
# it keeps its token file. The defaults are a Mac install's; only the build sets them.
set(HALCYNE_LOCAL_SERVICE_ADDRESS "http://127.0.0.1:47341" CACHE STRING
    "Address of the local protection service (http://127.0.0.1:<port>)")
if(NOT HALCYNE_LOCAL_SERVICE_ADDRESS MATCHES "^http://127\\.0\\.0\\.1:[0-9]+$")
  message(FATAL_ERROR "HALCYNE_LOCAL_SERVICE_ADDRESS must be http://127.0.0.1:<port>: ${HALCYNE_LOCAL_SERVICE_ADDRESS}")
endif()
set(HALCYNE_LOCAL_SERVICE_TOKEN_FILE "/Library/Application Support/OlvaneLabs/Halcyne/public/local-api.token"
    CACHE STRING "Token file of the local protection service (absolute path)")
if(NOT IS_ABSOLUTE "${HALCYNE_LOCAL_SERVICE_TOKEN_FILE}")
  message(FATAL_ERROR "HALCYNE_LOCAL_SERVICE_TOKEN_FILE must be an absolute path: ${HALCYNE_LOCAL_SERVICE_TOKEN_FILE}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/halcyne/build_settings.h @ONLY)
