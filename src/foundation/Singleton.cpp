#include "foundation/Singleton.h"

Singleton& Singleton::get()
{
    static Singleton singleton;
    return singleton;
}
