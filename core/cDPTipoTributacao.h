#pragma once
// The descriptions of the tax treatments (eTipoTributacao), keyed by the
// decimal text of the member (cUtlGeral::CarregaDescricaoTipoTributacao).

#include <rt/Collection.h>
#include <rt/Object.h>

class cDPTipoTributacao : public rt::Object {
public:
    // Items are texts; created empty on first read.
    const rt::CollectionPtr& DescricaoTrib();

private:
    rt::CollectionPtr descricaoTrib_;
};
