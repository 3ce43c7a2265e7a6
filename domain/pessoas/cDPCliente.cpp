/*
 * Gives the client's default constructor and destructor their single definition.
 */
#include <domain/pessoas/cDPCliente.h>

cDPCliente::cDPCliente() = default;
cDPCliente::~cDPCliente() = default;
