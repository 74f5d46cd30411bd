#pragma once

// The long-lived forms, created once at start in a fixed order.
class Tmain;
class Tjsct;
class Ttcrj;
class Txxjh;
class Tszsj;
class Twlkt;
class Txzlxt;
class Ttits;
class Tmnks;
class Tmnksksxx;
class Tkszn;
class Tbbts;
class Tbanben;
class Tjcwl;
class Tmnksts4;
class Tmnksczts;
class TTzts;

namespace Forms {
inline Tmain* main = nullptr;
inline Tjsct* jsct = nullptr;
inline Ttcrj* tcrj = nullptr;
inline Txxjh* xxjh = nullptr;
inline Tszsj* szsj = nullptr;
inline Twlkt* wlkt = nullptr;
inline Txzlxt* xzlxt = nullptr;
inline Ttits* tits = nullptr;
inline Tmnks* mnks = nullptr;
inline Tmnksksxx* mnksksxx = nullptr;
inline Tkszn* kszn = nullptr;
inline Tbbts* bbts = nullptr;
inline Tbanben* banben = nullptr;
inline Tjcwl* jcwl = nullptr;
inline Tmnksts4* mnksts4 = nullptr;
inline Tmnksczts* mnksczts = nullptr;
inline TTzts* tzts = nullptr;

// Creates every long-lived form in its order (the main window first).
void createAll();
// Disposes of them again (tests; the program ends with the process).
void destroyAll();
}
