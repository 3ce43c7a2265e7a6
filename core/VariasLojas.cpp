#include <core/VariasLojas.h>

namespace {
constexpr std::string_view kInicioMarca = "/* varias_lojas:";
}

const std::vector<LeituraDeVariasLojas>& LeiturasDeVariasLojas() {
    static const std::vector<LeituraDeVariasLojas> leituras = {
        {VariasLojas::RelatorioFinanceiro, "relatorio_financeiro",
         "o relatório financeiro lista os títulos de todas as lojas quando se marca \"Agrupar Empresas\", "
         "cada loja com os seus"},
        {VariasLojas::ExtratoFinanceiro, "extrato_financeiro",
         "o extrato financeiro lista os títulos da loja e os das lojas de código maior"},
        {VariasLojas::InadimplenciaPorFaixa, "inadimplencia_por_faixa",
         "a inadimplência por faixa de atraso soma os títulos vencidos de todas as lojas"},
        {VariasLojas::CreditoDoCliente, "credito_do_cliente",
         "o crédito restante do cliente desconta os títulos em aberto dele em todas as empresas"},
        {VariasLojas::MetaVendasAntigo, "meta_vendas_antigo",
         "o relatório de metas antigo lista as vendas de todas as lojas (as suas tabelas de metas não têm "
         "loja), cada venda com o fornecedor principal da sua loja"},
        {VariasLojas::CobrancaAutomaticaEnviados, "cobranca_automatica_enviados",
         "a lista dos títulos já enviados à cobrança automática mostra os de todas as lojas quando a pesquisa não "
         "escolhe nenhuma"},
    };
    return leituras;
}

const std::vector<CadastroCompartilhado>& CadastrosCompartilhados() {
    static const std::vector<CadastroCompartilhado> cadastros = {
        {"cliente", "os clientes são um cadastro só para todas as lojas"},
        {"fornecedor", "os fornecedores são um cadastro só para todas as lojas"},
        {"funcionario", "os funcionários são um cadastro só para todas as lojas"},
        {"transportadora", "as transportadoras são um cadastro só para todas as lojas"},
        {"grupo", "os grupos de produtos são um cadastro só para todas as lojas"},
        {"forma_faturamento", "as formas de faturamento são um cadastro só para todas as lojas"},
        {"tb_credenciadora", "as credenciadoras são um cadastro só para todas as lojas"},
        {"usuario", "os usuários entram em qualquer loja; a empresa do usuário é só a de origem"},
    };
    return cadastros;
}

std::string MarcaVariasLojas(VariasLojas qual) {
    for (const auto& leitura : LeiturasDeVariasLojas())
        if (leitura.qual == qual) return std::string(kInicioMarca) + std::string(leitura.chave) + " */ ";
    return {};
}

const LeituraDeVariasLojas* LeituraMarcada(std::string_view sql) {
    const std::size_t inicio = sql.find(kInicioMarca);
    if (inicio == std::string_view::npos) return nullptr;
    const std::size_t chave = inicio + kInicioMarca.size();
    const std::size_t fim = sql.find(" */", chave);
    if (fim == std::string_view::npos) return nullptr;
    const std::string_view nome = sql.substr(chave, fim - chave);
    for (const auto& leitura : LeiturasDeVariasLojas())
        if (leitura.chave == nome) return &leitura;
    return nullptr;
}
