#pragma once
// Workstation settings read from the local settings file.

#include <string>

#include <rt/Object.h>

class cDPParametrosMDB : public rt::Object {
public:
    std::string Codigo;
    std::string Empresa;
    std::string Ip;
    std::string Usuario;
    std::string Senha;  // in the stored shift form, as the file keeps it; the caller deciphers
    std::string BancoDados;
    std::string BDConfig;
    std::string ImpressoraPedido;
    std::string ImpressoraNotas;
    std::string ImpressoraEstoquista;
    std::string ImpressoraFatura;
    std::string ImpressoraOrcamento;
    std::string ImpressoraBoletoVenda;
    std::string ConexaoFilial;
    std::string TipoBD;
    std::string Caixa;
    std::string TipoTarvo;
    std::string TintaPedido;
    std::string Porta;
    std::string Master;
    std::string ImpCodigo;
    std::string ImpressoraNotaServico;
    std::string CaixaFatura;
    std::string FundoPersonalizado;
    std::string TipoConexao;
    std::string ProcessaEstoqueBackup;
    std::string ImpressoraPadrao;
    std::string JatoTintaPadrao;
    std::string ImpressaoPDF;
    std::string ImpressoraNFCePadrao;
    bool EnviarDiretoNFCe = false;
};
