// The functions the host calls back into the game by their C names (a phone activity through its
// native-method table, the desktop host directly).
#pragma once

extern "C" {

void VungleSucc();
void rateOK();
void rateCancel();
int getNotificationDelaySec();
int isNotificationEnabled();
int isVungleAdEnabled();

}
