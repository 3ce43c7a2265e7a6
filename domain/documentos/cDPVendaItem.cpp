#include <domain/documentos/cDPVendaItem.h>

cDPVendaItem::cDPVendaItem() = default;
cDPVendaItem::~cDPVendaItem() = default;
