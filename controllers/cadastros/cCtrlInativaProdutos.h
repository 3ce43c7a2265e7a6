#pragma once
// The product release and block screen's controller: a product search that
// finds inactive products too, and the save of one product flag (the screen's
// work mode) for the products listed, or of the automatic-scale list.

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPMetaDados;
class dtoTelaConsultaProdutos;
class dtoTelasConsulta;

class cCtrlInativaProdutos : public rt::Object {
public:
    // The products of the field, criterion and value chosen, inactive ones
    // included, into dtoTelaConsulta's collection; strCondicao is the value
    // typed. dtoConsultaProd carries the screen's search switches.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta,
                      const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProd, const std::string& strCondicao);
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);
    // Each product's own value of the work mode's flag (modes 1 to 4) is
    // written; the first product that cannot be written stops the save.
    bool Salvar(const std::shared_ptr<rt::Collection>& colColecao,
                const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProdutos);
    // Each product's row of the automatic-scale list is rewritten from its
    // BalancaAutomatica.
    bool SalvarItensBalancaAutomatica(const std::shared_ptr<rt::Collection>& colColecao,
                                      const std::shared_ptr<dtoTelaConsultaProdutos>& dtoConsultaProdutos);
};
