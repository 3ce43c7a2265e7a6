// The classes deliverable Jarnel publishes by ProgID, handed to the object
// registry when a ProgID "Jarnel.<Class>" is first created. Each creatable
// class is added here as it is written:
//     r.Add<cClasse>("Jarnel.cClasse");
#include <com/Registry.h>

#include <mappers/consultas/cMapConsultasCadastros.h>
#include <mappers/produtos/cMapGrupoProd.h>
#include <mappers/produtos/cMapLinhaProduto.h>
#include <mappers/produtos/cMapMarca.h>

COM_EXPORT_CLASSES(Jarnel)
{
    r.Add<cMapMarca>("Jarnel.cMapMarca");
    r.Add<cMapGrupoProd>("Jarnel.cMapGrupoProd");
    r.Add<cMapLinhaProduto>("Jarnel.cMapLinhaProduto");
    r.Add<cMapConsultasCadastros>("Jarnel.cMapConsultasCadastros");
}
