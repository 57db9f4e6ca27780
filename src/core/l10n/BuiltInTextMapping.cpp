// The text mapping that ships with the build: the slugs the app needs before the first
// download (the app's name by edition key, start-up, login and connection errors with their
// button, the update reminder and the returning player's deletion question that the first
// heartbeat may open, amounts and time units). The server's mapping replaces it as soon as one has
// been read.

#include "core/l10n/LocalizationManager.h"

namespace core::l10n {

const std::string& BuiltInTextMapping() {
    static const std::string mapping = R"ini(; Built-in copy of textmapping2.ini
[appnames]
com_example_vantaro = Vantaro Casino
us_gelv_vantaro = Vantaro Casino
pl_gelv_vantaro = Vantaro Casino
com_example_tavrin = Tavrin Slots
com_example_kalvo = Kalvo Casino

[connection]
check_connection = Please check your internet connection and try again.
service_not_available = The service is not available at the moment.
bad_connection = Bad connection. Trying again...

[login]
server_error_init = We could not connect to the server. Please try again later.
maintenance_desc = We are currently improving the game for you. Please come back soon!
error_session_desc = Your session has expired. Please restart the game.
error_banned_title = Your account has been blocked.
con_fb_error_linked_desc = This account is already linked to another {casino} account.
alert_login_try_again_later_error = Login failed. Please try again later.

[emailregister]
alert_username_not_another = This user name is already taken.
alert_register_email_already = This e-mail address is already registered.

[update_reminder]
title = A new version is here
text = Update now to keep playing with the newest games.
button = Update now

[delete_account]
title = Delete account
see_you = Welcome back!
delete_reset = Your account will be deleted in {{time}}. Do you want to keep it?
cancel_del_btn = Keep my account

[numbers]
K = K
M = MIO
G = BIL
T = TRIL
P = QUAD
E = QUIN

[div]
ok = OK
day = day
days = days
hour = hour
hours = hours
hoursshort = h
minute = minute
minutes = minutes
second = second
seconds = seconds
betsize = Bet size
)ini";
    return mapping;
}

}  // namespace core::l10n
