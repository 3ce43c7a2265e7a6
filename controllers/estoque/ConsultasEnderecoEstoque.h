#pragma once
// What the stock-address balance and movement screens both offer: the
// external lookups of address, product group and product, and the readers
// of one address, product or group by its code. Every call asks a creator
// for a new mapper; a failure is reported under "<class> - <member>" and
// answers nothing.

#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEnderecoEstoque;
class cDPGrupo;
class cDPProduto;
class cDPRetornoConsultaCadastro;

class ConsultasEnderecoEstoque : public rt::Object {
public:
    ~ConsultasEnderecoEstoque() override;

    // The dialog's answer as it comes.
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarEnderecoEstoque();
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarGrupoProduto();
    std::shared_ptr<cDPRetornoConsultaCadastro> ConsultarProduto();
    std::shared_ptr<cDPEnderecoEstoque> ObterEnderecoEstoque(int32_t& lngCodigo);
    std::shared_ptr<cDPProduto> ObterProduto(std::string& strCodigo);
    // Nothing, not an empty group, when no group has the code.
    std::shared_ptr<cDPGrupo> ObterGrupoProduto(std::string& strCodigo);

protected:
    explicit ConsultasEnderecoEstoque(std::string classe) : classe_(std::move(classe)) {}
    std::string Origem(const char* operacao) const { return classe_ + " - " + operacao; }

private:
    std::string classe_;
};
