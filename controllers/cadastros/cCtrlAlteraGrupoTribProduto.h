#pragma once
// The mass change of the tax group (and NCM) of the products found by a
// search: the search fields, the search as a structured condition, the
// screen's checks and the save after its question.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelaAlteraGrupoTribProduto;
class dtoTelasConsulta;

class cCtrlAlteraGrupoTribProduto : public rt::Object {
public:
    bool AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                        std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela);
    // The first failing check shows its text (exclamation).
    bool ValidaCampos(std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela);
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // The products of the field, criterion and value chosen in the request,
    // into dtoTela; strCondicao is the value typed, colTitulos is not used.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<rt::Collection>& colTitulos, std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                      std::shared_ptr<dtoTelaAlteraGrupoTribProduto>& dtoTela, const std::string& strCondicao);
};
