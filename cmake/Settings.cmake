# Build settings of the product. A release build sets its own values; the defaults
# point at the local stand-in cloud service and its test keys.

set(HALCYNE_CLOUD_BASE_URL "http://127.0.0.1:47380" CACHE STRING
    "Origin of the cloud service (HTTPS; plain http only on loopback), no trailing slash")
if(NOT HALCYNE_CLOUD_BASE_URL MATCHES "^https://[^/]+$"
   AND NOT HALCYNE_CLOUD_BASE_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?$")
  message(FATAL_ERROR "HALCYNE_CLOUD_BASE_URL must be an https origin, or an http origin on loopback: ${HALCYNE_CLOUD_BASE_URL}")
endif()

set(HALCYNE_PRODUCT_SITE "https://olvane.example" CACHE STRING "The product web site")
set(HALCYNE_SUPPORT_EMAIL "support@olvane.example" CACHE STRING "The support e-mail address")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/halcyne/build_settings.h @ONLY)
