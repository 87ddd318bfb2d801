# The information panel's names and addresses, in one place, and its pictures.
# The defaults are the project's own, on the reserved .example domain until the
# project has a site of its own.
set(TARNEL_AUTHOR_NAME "Equipo de Tarnel" CACHE STRING "Author's full name (hint of the author's badge)")
set(TARNEL_AUTHOR_HANDLE "tarnel" CACHE STRING "Author's name on the forum (policy text)")
set(TARNEL_INFO_SITE_HOST "www.tarnel.example" CACHE STRING "Host name of the information site")
set(TARNEL_AUTHOR_PROFILE_URL "https://foro.tarnel.example/miembros/tarnel/" CACHE STRING
    "Author's member page on the forum")
set(TARNEL_SECOND_FORUM_URL "https://comunidad.tarnel.example/" CACHE STRING
    "Home page of the second forum")
set(TARNEL_FORUM_URL "https://foro.tarnel.example/" CACHE STRING "Home page of the forum")
set(TARNEL_DONATION_URL "https://comunidad.tarnel.example/donativos.html" CACHE STRING
    "Donation page on the second forum")

foreach(setting AUTHOR_NAME AUTHOR_HANDLE INFO_SITE_HOST AUTHOR_PROFILE_URL SECOND_FORUM_URL
                FORUM_URL DONATION_URL)
  # As C string literals: a backslash or a quote in a value must not end the string.
  string(REPLACE "\\" "\\\\" value "${TARNEL_${setting}}")
  string(REPLACE "\"" "\\\"" TARNEL_${setting}_C "${value}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/InfoLinks.h.in ${PROJECT_BINARY_DIR}/app/InfoLinks.h @ONLY)

target_sources(tarnel_app PRIVATE ${PROJECT_BINARY_DIR}/app/InfoLinks.h
                                  ${CMAKE_CURRENT_LIST_DIR}/resources/pictures.qrc)
target_include_directories(tarnel_app PUBLIC ${PROJECT_BINARY_DIR})
