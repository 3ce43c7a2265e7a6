#pragma once
// The price-list search of consulta_ListaPreco: the lists whose column
// ("nom_lista_precos" the name, "pk_lista_precos" the key) compares with
// the text by the criterion word, as the price-list mapper reads them.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>
#include <string>

class cCtrlConsultaListaPrecoClientes : public rt::Object {
public:
    // Stored under "1", "2", ...; nothing after a refused search.
    std::shared_ptr<rt::Collection> PesquisaListaDescricao(std::string& strDecricao, std::string& strCampo,
                                                           std::string& strCriterio);
};
